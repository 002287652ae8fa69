/*
 * Builds a table for a game of its own, or passes on the board it was handed and then leaves
 * promotions and the start alone.
 */
#include "board_host_view_model.h"

namespace Chess::Testing {

BoardHostViewState BoardHostViewModel::InitState(const HandOver& data) {
    if (!data.IsEmpty()) {
        return {data.As<Game::BoardModel*>()};
    }
    Table& table = _table.emplace(_services, _paid);
    return {&table.Game.Board(), &table.Game, &table.Hint, &table.Undo};
}

void BoardHostViewModel::Init(const HandOver&) {
    if (_table) {
        Game::AskForPromotions(_table->Game, _ui);
        _table->Game.StartGame();
    }
}

} // namespace Chess::Testing
