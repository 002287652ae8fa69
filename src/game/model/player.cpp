/*
 * Keeps one side's selection and finds the move that a touch means. A press stores the tile and,
 * if a move starts there, the piece; a release forgets the tile alone, and TryGetMove then joins
 * the piece or the hint with the target.
 */
#include "game/model/player.h"

namespace Chess::Game {

void Player::SetLastMove(std::optional<MoveObject> move) {
    _lastMove = move;
    SelectedPieceOnTileIndex = NoTile;
}

// Letting go of the piece matters for a new hint: TryGetMove heeds the hint only while no piece is
// selected.
void Player::SetBestMove(std::optional<MoveObject> move) {
    _bestMove = move;
    SelectedPieceOnTileIndex = NoTile;
}

bool Player::IsWrongTap() const {
    return HasInvalidMove() && !HasMoveFrom(SelectedTileIndex) && !CanDoMove(SelectedTileIndex);
}

bool Player::HasMoveFrom(int tileIndex) const {
    return std::ranges::count(AvailableMoves, tileIndex, &MoveObject::firstSquare) > 0;
}

void Player::FingerDown(int tileIndex) {
    if (IsOnTurn("OnFingerDown")) {
        SelectTile(tileIndex);
    }
}

void Player::FingerUp() {
    if (IsOnTurn("OnFingerUp")) {
        UnselectTile();
    }
}

void Player::SelectTile(int tileIndex) {
    SelectedTileIndex = tileIndex;
    if (HasMoveFrom(tileIndex)) {
        SelectedPieceOnTileIndex = tileIndex;
    }
}

void Player::ClearSelections() {
    UnselectTile();
    SetBestMove(std::nullopt);
}

void Player::ClearLastMove() {
    SetLastMove(std::nullopt);
    InCheckFields.clear();
    KingNegativeFields.clear();
}

std::optional<MoveObject> Player::TryGetMove(int targetTileIndex) const {
    // With a hint from 12 to 28 and nothing selected, a tap on 28 plays 12 to 28. With the piece
    // on 13 selected, the same tap looks for 13 to 28.
    const bool isHintTapped = _bestMove && !HasSelectedPiece() && targetTileIndex == _bestMove->secondSquare;
    const int from = isHintTapped ? _bestMove->firstSquare : SelectedPieceOnTileIndex;
    // The hint too must be among the available moves. If several moves join the same two squares,
    // the first is returned.
    for (const MoveObject& move : AvailableMoves) {
        if (move.firstSquare == from && move.secondSquare == targetTileIndex) {
            return move;
        }
    }
    return std::nullopt;
}

bool Player::IsOnTurn(const char* operation) const {
    if (_state == PlayerState::Unknown) {
        throw std::logic_error(
            fmt::format("You cannot call {0}() method in an unknown player state", operation));
    }
    return _state == PlayerState::Turn;
}

} // namespace Chess::Game
