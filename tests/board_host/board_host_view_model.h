/*
 * Declares a minimal host screen, whose state points into a `Table` that lives from `InitState` to
 * `Clear`.
 */
#pragma once

#include "game/controls/actions_controller.h"
#include "game/model/classic_game.h"
#include "game/promotion/pawn_promotion_popup_view_model.h"
#include "ui/framework/view/view_model.h"

namespace Chess::Testing {

// With a board handed over, the fields after `Board` stay null.
struct BoardHostViewState {
    QObject* Board = nullptr;
    QObject* Game = nullptr;
    QObject* Hint = nullptr;
    QObject* Undo = nullptr;

    VIEW_FIELDS(Board, Game, Hint, Undo)
};

/// The least that a screen does to host a game. Handed a `BoardModel*`, it shows that board instead.
class BoardHostViewModel : public ViewModel<BoardHostViewState> {
    Q_OBJECT

public:
    BoardHostViewModel(Game::ClassicGameServices& services, Game::PaidActionServices& paid, UIManager& ui)
        : _services(services), _paid(paid), _ui(ui) {}

    // Throws `std::bad_optional_access` while there is no table: before `InitState`, after
    // `Clear`, or when a board was handed over.
    Game::ClassicGame& CurrentGame() { return _table.value().Game; }

private:
    struct Table {
        Table(Game::ClassicGameServices& services, Game::PaidActionServices& paid)
            : Game(services), Hint(Game, paid), Undo(Game, paid) {}

        // Has to stay the first member: members are built in this order, and both controllers are
        // given the game when they are built.
        Game::ClassicGame Game;
        Game::HintController Hint;
        Game::UndoController Undo;
    };

    BoardHostViewState InitState(const HandOver& data) override;
    void Init(const HandOver& data) override;
    void Clear() override { _table.reset(); }

    Game::ClassicGameServices& _services;
    Game::PaidActionServices& _paid;
    UIManager& _ui;
    std::optional<Table> _table;
};

} // namespace Chess::Testing
