/*
 * Turns positions, moves and take-backs into the steps that a game carries out on its own board.
 * The public methods append to one list, and the caller fixes the order by the order of its calls:
 * for a move, `AddMove` with the board before it, then `AddMoveOutcome` with the board after it;
 * for take-backs, one `AddUndo` a move and a single `AddEndOfUndo`. `ResultOf` decides whether a
 * position ends the game, and the announcement and the closing result are both derived from its
 * answer. Review mode changes what is appended, not how the pieces are shown.
 */
#include "engine/facade/action_list_builder.h"

#include "engine/rules/arbiter.h"
#include "engine/rules/logic.h"

namespace Engine {
namespace {

using enum ActionType;
using enum ResultType;
using namespace MoveDecoder;

// Gives the result that ends the game after `plies` moves, or nothing while it goes on. With
// `MoveLimit` at 582, a third repetition after 581 plies is `DRAW_TRIPLE`, but after 582 it is
// `NOSCORE_TECHNICAL_LIMIT`.
std::optional<ResultType> ResultOf(const Board& board, int plies) {
    // A draw that may be claimed may also be declined, so the limit comes first or the game could outgrow it.
    const bool isAtLimit = plies >= ActionListBuilder::MoveLimit;
    switch (Arbiter::GetOutcome(board)) {
    // Mate, stalemate and insufficient material leave no choice to go on, so they stand even at
    // the limit: a mate on ply 582 is still a win.
    case Arbiter::Outcome::Checkmate:
        return WIN_CHECKMATE;
    case Arbiter::Outcome::Stalemate:
        return DRAW_STALEMATE;
    case Arbiter::Outcome::InsufficientMaterial:
        return DRAW_INSUFFICIENT;
    case Arbiter::Outcome::Repetition:
        return isAtLimit ? NOSCORE_TECHNICAL_LIMIT : DRAW_TRIPLE;
    case Arbiter::Outcome::FiftyMoves:
        return isAtLimit ? NOSCORE_TECHNICAL_LIMIT : DRAW_FIFTY;
    case Arbiter::Outcome::Undecided:
        break;
    }
    // The explicit `std::optional` is needed because a bare `ResultType` and `std::nullopt` have
    // no common type in a conditional expression.
    return isAtLimit ? std::optional(NOSCORE_TECHNICAL_LIMIT) : std::nullopt;
}

std::optional<MoveAction> AnnouncementOf(const Board& board, ResultType result, int playerSide) {
    switch (result) {
    case WIN_CHECKMATE:
        // The side to move is the mated one, so the player has lost when it is the player's turn.
        // A mate has at least one checker, so there is a first bit to find.
        return MoveAction{.actionType =
                              board.GetSideToMove() == playerSide ? ACTION_GAME_LOST : ACTION_GAME_WON,
                          .square = board.GetMovingKing(),
                          .secondSquare = Bitboard::FirstOne(Logic::GetCheckers(board))};
    case DRAW_STALEMATE:
        return MoveAction{ACTION_DRAW_STALEMATE};
    case DRAW_INSUFFICIENT:
        return MoveAction{ACTION_DRAW_MATERIAL};
    case DRAW_TRIPLE:
        return MoveAction{ACTION_DRAW_REPETITION};
    case DRAW_FIFTY:
        return MoveAction{ACTION_DRAW_50};
    // The technical limit ends here: it has no announcement, and only the result action tells of
    // it.
    default:
        return std::nullopt;
    }
}

} // namespace

void ActionListBuilder::AddPosition(const Board& board) {
    _actions.push_back({ACTION_CLEARALL});
    _actions.push_back({.actionType = ACTION_SET_SIDE, .color = board.GetSideToMove()});
    for (const int square : Bitboard::Squares(board.GetFilled())) {
        AddPiece(board.GetColorOnSquare(square), board.GetTypeOnSquare(square), square);
    }
    AddCheckIfAny(board);
}

void ActionListBuilder::AddPositionResult(const Board& board, int plies) {
    // Nothing at all is added in review mode here, not even the `ACTION_NONE` that
    // `AddMoveOutcome` leaves in place of a result.
    if (_isReviewMode) {
        return;
    }
    // The limit counts here too: a saved game that reached it ends again when it is set up, as its last move
    // did.
    if (const auto result = ResultOf(board, plies)) {
        AddAnnouncement(board, *result);
        _actions.push_back(ResultAction(*result));
    }
}

// `before` must not have the move on it yet, since the capture is recognised by a piece still
// standing on the target square. The removal follows the mover's step and names the same square,
// so it means the piece that was there first.
void ActionListBuilder::AddMove(const Board& before, Move move) {
    const int to = GetToSquare(move);
    AddMovement(GetFromSquare(move), to);
    if (before.IsFilled(to)) {
        AddRemoval(to);
    }
    // The target square of an en passant capture is empty, so the test above finds nothing and the
    // victim is removed from its own square.
    if (IsEnPassant(move)) {
        AddRemoval(GetEnPassantVictimSquare(move));
    } else if (IsCastling(move)) {
        const Move rook = GetCastlingRookMove(move);
        AddMovement(GetFromSquare(rook), GetToSquare(rook));
    } else if (IsPromotion(move)) {
        // The change names the target square because the pawn has already been moved there.
        _actions.push_back({.actionType = ACTION_CHANGE,
                            .color = before.GetSideToMove(),
                            .piece = Piece::Pawn,
                            .secondPiece = GetPromotedPiece(move),
                            .square = to});
    }
    if (!_isReviewMode) {
        _actions.push_back({.actionType = ACTION_UPDATE_LEN, .history = MoveToString(move)});
    }
    if (IsEnPassant(move)) {
        _actions.push_back({.actionType = ACTION_SPECIAL, .special = SpecialMoveType::EN_PASSANT});
    }
}

// Closes a move's list with exactly one action, the result or the switch of sides. In review mode
// a mate leaves two `ACTION_NONE`, for the announcement and the result, while the limit leaves
// one.
void ActionListBuilder::AddMoveOutcome(const Board& after, int plies, bool isHintUndoCombo) {
    // Where the game may go on, the check is shown: before a repetition is announced, after fifty moves are.
    const auto result = ResultOf(after, plies);
    if (!result || result == DRAW_TRIPLE) {
        AddCheckIfAny(after);
    }
    if (result) {
        AddAnnouncement(after, *result);
    }
    if (result == DRAW_FIFTY) {
        AddCheckIfAny(after);
    }
    if (isHintUndoCombo) {
        _actions.push_back({ACTION_HINT_UNDO_COMBO});
    }
    _actions.push_back(result ? ResultAction(*result) : MoveAction{ACTION_SWITCH_SIDE});
}

// `before` is the position that the take-back returns to, so it still holds a captured piece and
// its type. The mover goes back first and its victim is put down afterwards, when the square is
// free again.
void ActionListBuilder::AddUndo(const Board& before, Move move, std::string_view shortenedLen) {
    const int mover = before.GetSideToMove();
    const int from = GetFromSquare(move);
    const int to = GetToSquare(move);
    if (IsCastling(move)) {
        const Move rook = GetCastlingRookMove(move);
        AddMovement(GetToSquare(rook), GetFromSquare(rook));
    }
    AddMovement(to, from);
    if (IsEnPassant(move)) {
        AddPiece(Color::Other(mover), Piece::Pawn, GetEnPassantVictimSquare(move));
    }
    if (before.IsFilled(to)) {
        AddPiece(Color::Other(mover), before.GetTypeOnSquare(to), to);
    }
    // What has just moved back is the promoted piece, so it is swapped for a pawn on the square it
    // came from.
    if (IsPromotion(move)) {
        AddRemoval(from);
        AddPiece(mover, Piece::Pawn, from);
    }
    if (!_isReviewMode) {
        _actions.push_back({.actionType = ACTION_SET_LEN, .history = std::string(shortenedLen)});
    }
}

// Call it once, with the position left after the last take-back, so that a check is shown for that
// position and not for those passed on the way.
void ActionListBuilder::AddEndOfUndo(const Board& board) {
    AddCheckIfAny(board);
    _actions.push_back({ACTION_END_UNDO});
}

void ActionListBuilder::AddCheckIfAny(const Board& board) {
    SquareSet checkers = Logic::GetCheckers(board);
    if (checkers == 0) {
        return;
    }
    // Popping the first checker from the local set leaves the second one, if there is one. In a
    // single check `thirdSquare` stays unset, and `GetThirdSquare` then gives -1.
    MoveAction check{.actionType = ACTION_CHECK,
                     .square = board.GetMovingKing(),
                     .secondSquare = Bitboard::PopFirstBit(checkers)};
    if (checkers != 0) {
        check.thirdSquare = Bitboard::FirstOne(checkers);
    }
    _actions.push_back(check);
}

void ActionListBuilder::AddPiece(int color, int type, int square) {
    _actions.push_back({.actionType = ACTION_ADD, .color = color, .piece = type, .square = square});
}

void ActionListBuilder::AddMovement(int from, int to) {
    _actions.push_back({.actionType = ACTION_MOVE, .square = from, .secondSquare = to});
}

void ActionListBuilder::AddRemoval(int square) {
    _actions.push_back({.actionType = ACTION_REMOVE, .square = square});
}

void ActionListBuilder::AddAnnouncement(const Board& board, ResultType result) {
    if (const auto announcement = AnnouncementOf(board, result, _playerSide)) {
        _actions.push_back(UnlessReviewing(*announcement));
    }
}

MoveAction ActionListBuilder::ResultAction(ResultType result) const {
    const auto color = result == WIN_CHECKMATE ? std::optional(Color::Other(_playerSide)) : std::nullopt;
    return UnlessReviewing({.actionType = ACTION_SET_RESULT, .color = color, .resultType = result});
}

// Replaces the action instead of dropping it, so the entry keeps its place in the list.
MoveAction ActionListBuilder::UnlessReviewing(MoveAction action) const {
    return _isReviewMode ? MoveAction{ACTION_NONE} : std::move(action);
}

} // namespace Engine
