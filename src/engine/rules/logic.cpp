/*
 * Handles the rarer part of making and unmaking a move: castling, en passant, double steps and
 * promotions. `MakeMove` calls in after the moving piece has reached its to-square, `UnmakeMove`
 * before that piece goes back.
 */
#include "engine/rules/logic.h"

#include <stdexcept>

namespace Engine {

using namespace MoveDecoder;

void Logic::ThrowOverflow() {
    throw std::out_of_range("Too many moves made on one board");
}

void Logic::CompleteSpecialMove(Board& board, Move move, int side) {
    const int other = Color::Other(side);
    const int to = GetToSquare(move);
    if (GetMoveType(move) == MoveFlag::DoubleStep) {
        // Only a capture that is possible makes the position a different one.
        const int passed = to ^ 8;
        // For e2e4 `passed` is 28 ^ 8 = 20, which is e3. A white pawn there would attack d4 and
        // f4, just the squares from which a black pawn can capture on e3.
        if (Bitboard::IsIntersecting(Bitgen::PawnAttacks(side, passed), board.GetMap(other, Piece::Pawn))) {
            board._state.enPassantSquare = passed;
            board._state.key ^= HashKeys::GetEnPassantKey(Square::FileOf(to));
        }
    } else if (IsCastling(move)) {
        const Move rook = GetCastlingRookMove(move);
        board.MovePiece(side, Piece::Rook, GetFromSquare(rook), GetToSquare(rook));
        ToggleKeys(board, side, Piece::Rook, GetFromSquare(rook));
        ToggleKeys(board, side, Piece::Rook, GetToSquare(rook));
    } else if (IsEnPassant(move)) {
        board.TakePiece(other, Piece::Pawn, GetEnPassantVictimSquare(move));
        ToggleKeys(board, other, Piece::Pawn, GetEnPassantVictimSquare(move));
    } else {
        board.TakePiece(side, Piece::Pawn, to);
        ToggleKeys(board, side, Piece::Pawn, to);
        board.AddPiece(side, GetPromotedPiece(move), to);
        ToggleKeys(board, side, GetPromotedPiece(move), to);
    }
}

// Toggles no keys, since the caller has already restored the whole state. A promoted piece must
// become a pawn again here, because the caller then moves back whatever type stands on the
// to-square.
void Logic::RevertSpecialMove(Board& board, Move move, int side) {
    if (IsCastling(move)) {
        const Move rook = GetCastlingRookMove(move);
        board.MovePiece(side, Piece::Rook, GetToSquare(rook), GetFromSquare(rook));
    } else if (IsEnPassant(move)) {
        board.AddPiece(Color::Other(side), Piece::Pawn, GetEnPassantVictimSquare(move));
    } else if (IsPromotion(move)) {
        board.TakePiece(side, GetPromotedPiece(move), GetToSquare(move));
        board.AddPiece(side, Piece::Pawn, GetToSquare(move));
    }
}

} // namespace Engine
