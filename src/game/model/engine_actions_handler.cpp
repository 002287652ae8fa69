/*
 * Carries out the engine's action lists on a ChessGame in strict order. Play appends to a queue
 * and Process drains it, passing each action to Handle, which calls the matching method of the
 * game or its board. A move or a proposed draw can hold the queue; Resume releases it and drains
 * on. Once nothing is left, the game is told through OnActionsHandled. ToAnimatedActionList stands
 * apart and only reorders a list before it is played.
 */
#include "game/model/engine_actions_handler.h"

#include "core/log/log.h"
#include "game/model/chess_game.h"

namespace Chess::Game {
namespace {

using enum ActionType;

// Takes one from each list in turn; when the shorter runs out, the rest of the longer follows in
// its own order.
ActionList Alternate(std::span<const MoveAction> first, std::span<const MoveAction> second) {
    ActionList merged;
    for (std::size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
        for (const auto& list : {first, second}) {
            if (i < list.size()) {
                merged.push_back(list[i]);
            }
        }
    }
    return merged;
}

// Mixes the front half with the back half. With an odd count the back half is the longer: 0 1 2 3
// 4 splits into 0 1 and 2 3 4, and gives 0 2 1 3 4.
ActionList AlternateHalves(std::span<const MoveAction> actions) {
    return Alternate(actions.first(actions.size() / 2), actions.subspan(actions.size() / 2));
}

bool IsResult(ActionType type) {
    // The range test relies on the order of the enumerators: a new action type placed between
    // these two would count as a result.
    return type == ACTION_GAME_LOST || type == ACTION_GAME_WON || type == ACTION_SET_RESULT ||
           (type >= ACTION_DRAW_STALEMATE && type <= ACTION_DRAW_MATERIAL);
}

} // namespace

// The results go last, behind the placements: the end of a game drops whatever still waits in the queue,
// so a finished game that is opened again would otherwise show an empty board.
ActionList ToAnimatedActionList(const ActionList& actions) {
    // Everything that is neither a placement nor a result keeps its order and goes first. The
    // actions that reset the delay counters thus come before the placements, whose delays then
    // rise without a break.
    ActionList list, white, black, results;
    for (const MoveAction& action : actions) {
        if (action.actionType == ACTION_ADD) {
            (ColorOf(action.GetColor()) == PlayerColor::White ? white : black).push_back(action);
        } else {
            (IsResult(action.actionType) ? results : list).push_back(action);
        }
    }
    // With four pieces each, white becomes w0 w2 w1 w3 and black, reversed first, b3 b1 b2 b0. The
    // merged order is w0 b3 w2 b1 w1 b2 w3 b0.
    std::ranges::reverse(black);
    std::ranges::copy(Alternate(AlternateHalves(white), AlternateHalves(black)), std::back_inserter(list));
    std::ranges::copy(results, std::back_inserter(list));
    return list;
}

void EngineActionsHandler::Play(const ActionList& actions) {
    std::ranges::copy(actions, std::back_inserter(_bufferedActions));
    Process();
}

void EngineActionsHandler::Resume() {
    _isHeld = false;
    Process();
}

// The last move is kept, so HandleMove still compares the next move with one played before the
// clearing.
void EngineActionsHandler::Clear() {
    _bufferedActions.clear();
    _isHeld = false;
}

void EngineActionsHandler::Process() {
    // An action's listeners may queue more or resume; the loop that is already running takes that up.
    if (_isRunning) {
        return;
    }
    {
        _isRunning = true;
        // The guard lowers the flag even when a handler throws; otherwise each later Process would
        // return at once and the queue would stand still.
        const auto stop = qScopeGuard([this] { _isRunning = false; });
        while (!_isHeld && !_bufferedActions.empty()) {
            // The action is taken out before it is handled, since its handler may call Clear or
            // Play and change the queue under it.
            const MoveAction action = std::move(_bufferedActions.front());
            _bufferedActions.pop_front();
            Handle(action);
        }
    }
    // This check stands outside the block above because IsIdle is false while _isRunning is set.
    // It also holds after Play with an empty list, if nothing else waits.
    if (IsIdle()) {
        _game.OnActionsHandled();
    }
}

void EngineActionsHandler::Handle(const MoveAction& action) {
    if (_isLogged) {
        Log::Info(QString::fromStdString(action.ToString()));
    }
    switch (action.actionType) {
    case ACTION_CLEARALL:
        _game.Board().RemoveAllPieces();
        return ResetOffset();
    case ACTION_ADD: {
        const PlayerColor color = ColorOf(action.GetColor());
        // Each colour counts for itself, and the counter rises before use. After a reset to 1,
        // placing white, black, white gives the delays 2, 2, 3.
        const int delay = ++_offsetIndexes[SideOf(color)];
        _game.Board().AddPiece(color, action.GetPiece(), action.GetFirstSquare(), delay);
        return;
    }
    case ACTION_MOVE:
        return HandleMove(action.GetFirstSquare(), action.GetSecondSquare());
    case ACTION_REMOVE:
        return _game.CapturePiece(action.GetFirstSquare());
    case ACTION_CHANGE:
        return _game.ChangePiece(ColorOf(action.GetColor()), action.GetSecondPiece(),
                                 action.GetFirstSquare());
    case ACTION_SWITCH_SIDE:
    case ACTION_SET_SIDE:
    case ACTION_END_UNDO:
    case ACTION_NONE:
        // The side to move is read anew from the game rather than taken from the action. The
        // delays start over here as well, so later placements do not inherit a long wait.
        _game.UpdateSideToMove();
        return ResetOffset();
    case ACTION_ASK_FOR_PROMOTION:
        return _game.PromoteGameAction(action.GetFirstSquare(), action.GetSecondSquare());
    case ACTION_GAME_LOST:
        return _game.LoseGameAction({action.GetFirstSquare(), action.GetSecondSquare()});
    case ACTION_GAME_WON:
        return _game.WinGameAction();
    case ACTION_DRAW_STALEMATE:
    case ACTION_DRAW_MATERIAL:
        return _game.DrawGameAction(action.actionType);
    case ACTION_DRAW_REPETITION:
        return HandleDrawClaim(action.actionType, RepetitionDrawHandling);
    case ACTION_DRAW_50:
        return HandleDrawClaim(action.actionType, FiftyMoveDrawHandling);
    case ACTION_CHECK:
        return HandleCheck(action);
    case ACTION_UPDATE_LEN:
        return _game.AddMoveToHistory(QString::fromStdString(action.history));
    case ACTION_SET_LEN:
        return _game.ReplaceHistory(QString::fromStdString(action.history));
    case ACTION_SET_RESULT:
        // Every other result has been announced by an action of its own. At the engine's move limit
        // nothing else ends the game, and one more move would outgrow the engine's undo stack, so the
        // game ends drawn there.
        if (action.resultType == Engine::ResultType::NOSCORE_TECHNICAL_LIMIT) {
            _game.DrawGameAction(action.actionType);
        }
        return;
    case ACTION_SPECIAL:
        if (action.GetSpecialMoveType() != Engine::SpecialMoveType::NO_SPECIAL_MOVE) {
            _game.SpecialAction(action);
        }
        return;
    case ACTION_HINT_UNDO_COMBO:
    case ACTION_SEND_OLD_VALUE:
    case ACTION_HIGHLIGHT:
        return;
    }
}

void EngineActionsHandler::HandleMove(int from, int to) {
    // The new move is stored whether or not it repeats the last one. Only the same pair twice in a
    // row counts: 12 to 28, 28 to 12, 12 to 28 raises nothing. A repeat is reported and then still
    // played, unless the report throws.
    if (std::exchange(_lastMove, std::pair(from, to)) == std::pair(from, to)) {
        _game.OnDoubleMoveException(from, to);
    }
    // Without a piece to fly there will be no landing to wait for.
    _isHeld = _game.Board().HasPiece(from);
    // The hold is set before this call. If the piece lands during the call and Resume runs, the
    // queue stays released; set afterwards, the hold would have no landing left to end it.
    _game.StartPieceMovement(from, to);
}

void EngineActionsHandler::HandleDrawClaim(ActionType type, OptionalDrawHandling handling) {
    switch (handling) {
    case OptionalDrawHandling::Ignore:
        return _game.DrawProposalRejected(type);
    case OptionalDrawHandling::Propose:
        // The hold comes before the proposal for the same reason as in HandleMove: an answer given
        // during the call must be able to release it.
        _isHeld = true;
        return _game.ProposeDraw(type);
    case OptionalDrawHandling::Accept:
        return _game.DrawGameAction(type);
    }
}

void EngineActionsHandler::HandleCheck(const MoveAction& action) {
    std::vector squares = {action.GetFirstSquare(), action.GetSecondSquare()};
    // A negative third square means there is none, as when only two squares take part in the
    // check.
    if (action.GetThirdSquare() >= 0) {
        squares.push_back(action.GetThirdSquare());
    }
    _game.SetInCheckFields(std::move(squares));
}

} // namespace Chess::Game
