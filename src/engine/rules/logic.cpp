#include "engine/rules/logic.h"

#include "engine/rules/castling.h"

#include <stdexcept>

namespace Engine {

using namespace MoveDecoder;

/// What real and null moves share: remembers the position, ends the chance of en passant and passes the turn.
inline Logic::MoveData& Logic::BeginMove(Board& board, int ply) {
    if (ply < 0 || ply >= StackSize || board._head >= Board::RepetitionCapacity) [[unlikely]] {
        throw std::out_of_range("Too many moves made on one board");
    }
    MoveData& undo = _stack[ply];
    Board::State& state = board._state;
    undo.before = state;
    board._repetitionList[board._head++] = state.key;

    if (state.enPassantSquare != Square::None) {
        state.key ^= HashKeys::GetEnPassantKey(Square::FileOf(state.enPassantSquare));
        state.enPassantSquare = Square::None;
    }
    state.key ^= HashKeys::sideKey;
    board._sideToMove = Color::Other(board._sideToMove);
    return undo;
}

inline void Logic::ToggleKeys(Board& board, int color, int type, int square) {
    const Key key = HashKeys::GetSquareKey(color, type, square);
    board._state.key ^= key;
    board._state.pawnKey ^= type == Piece::Pawn || type == Piece::King ? key : 0;
}

void Logic::MakeMove(Board& board, Move move, int ply) {
    const int side = board._sideToMove;
    const int from = GetFromSquare(move);
    const int to = GetToSquare(move);
    const int mover = board.GetTypeOnSquare(from);
    const int prey = board.GetTypeOnSquare(to);
    BeginMove(board, ply).prey = prey;

    Board::State& state = board._state;
    state.reversibleMovesCounter = mover == Piece::Pawn ? 0 : state.reversibleMovesCounter + 1;
    if (prey != Piece::None) {
        state.reversibleMovesCounter = 0;
        board.TakePiece(Color::Other(side), prey, to);
        ToggleKeys(board, Color::Other(side), prey, to);
    }
    board.MovePiece(side, mover, from, to);
    ToggleKeys(board, side, mover, from);
    ToggleKeys(board, side, mover, to);

    const int rights = state.castleFlags & Castling::castleMask[from] & Castling::castleMask[to];
    if (rights != state.castleFlags) {
        state.key ^= HashKeys::GetCastleKey(state.castleFlags) ^ HashKeys::GetCastleKey(rights);
        state.castleFlags = rights;
    }
    if (GetMoveType(move) != MoveFlag::Ordinary) {
        CompleteSpecialMove(board, move, side);
    }
}

void Logic::CompleteSpecialMove(Board& board, Move move, int side) {
    const int other = Color::Other(side);
    const int to = GetToSquare(move);
    if (GetMoveType(move) == MoveFlag::DoubleStep) {
        // Only a capture that is possible makes the position a different one.
        const int passed = to ^ 8;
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

void Logic::UnmakeMove(Board& board, Move move, int ply) const {
    UnmakeNullMove(board, ply);
    const int side = board._sideToMove;
    const int to = GetToSquare(move);
    if (GetMoveType(move) != MoveFlag::Ordinary) {
        RevertSpecialMove(board, move, side);
    }
    board.MovePiece(side, board.GetTypeOnSquare(to), to, GetFromSquare(move));
    if (const int prey = _stack[ply].prey; prey != Piece::None) {
        board.AddPiece(Color::Other(side), prey, to);
    }
}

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

void Logic::MakeNullMove(Board& board, int ply) {
    BeginMove(board, ply);
}

void Logic::UnmakeNullMove(Board& board, int ply) const {
    board._state = _stack.at(ply).before;
    board._sideToMove = Color::Other(board._sideToMove);
    --board._head;
}

} // namespace Engine
