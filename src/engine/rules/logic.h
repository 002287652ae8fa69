#pragma once

#include "engine/rules/board.h"
#include "engine/rules/castling.h"

namespace Engine {

/// Makes moves and takes them back, and tells which squares are attacked.
///
/// Moves are trusted: make only generated ones, or those that `Arbiter::IsMovePseudoLegal` accepts. `ply`
/// picks the undo record; take moves back in reverse order, each with the ply it was made with. Running out
/// of undo records or of the board's repetition list throws `std::out_of_range` and changes nothing.
class Logic {
public:
    static constexpr int StackSize = 600;

    void MakeMove(Board& board, Move move, int ply);
    void UnmakeMove(Board& board, Move move, int ply) const;

    /// Passes the turn.
    void MakeNullMove(Board& board, int ply);
    void UnmakeNullMove(Board& board, int ply) const;

    /// The pieces of both colours that attack `square` when only those on `occupied` block the lines.
    static SquareSet AttacksTo(const Board& board, int square, SquareSet occupied);

    static bool SquareIsAttacked(const Board& board, int square, int attacker);

    /// The enemy pieces that attack the king of the side to move.
    static SquareSet GetCheckers(const Board& board) {
        return AttacksTo(board, board.GetMovingKing(), board.GetFilled()) &
               board.GetMap(Color::Other(board.GetSideToMove()));
    }

    static bool IsInCheck(const Board& board) {
        return SquareIsAttacked(board, board.GetMovingKing(), Color::Other(board.GetSideToMove()));
    }

    /// After a move: whether it was illegal.
    static bool IsKingLeftInCheck(const Board& board) {
        return SquareIsAttacked(board, board.GetNonMovingKing(), board.GetSideToMove());
    }

private:
    struct MoveData {
        Board::State before;
        /// The type that stood on the to-square.
        int prey = Piece::None;
    };

    [[noreturn]] static void ThrowOverflow();
    MoveData& BeginMove(Board& board, int ply);
    static void CompleteSpecialMove(Board& board, Move move, int side);
    static void RevertSpecialMove(Board& board, Move move, int side);
    static void ToggleKeys(Board& board, int color, int type, int square);

    std::array<MoveData, StackSize> _stack{};
};

/// What real and null moves share: remembers the position, ends the chance of en passant and passes the turn.
inline Logic::MoveData& Logic::BeginMove(Board& board, int ply) {
    if (ply < 0 || ply >= StackSize || board._head >= Board::RepetitionCapacity) [[unlikely]] {
        ThrowOverflow();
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
    state.sideToMove = Color::Other(state.sideToMove);
    return undo;
}

inline void Logic::ToggleKeys(Board& board, int color, int type, int square) {
    const Key key = HashKeys::GetSquareKey(color, type, square);
    board._state.key ^= key;
    board._state.pawnKey ^= type == Piece::Pawn || type == Piece::King ? key : 0;
}

[[gnu::always_inline]] inline void Logic::MakeMove(Board& board, Move move, int ply) {
    const int side = board.GetSideToMove();
    const int from = MoveDecoder::GetFromSquare(move);
    const int to = MoveDecoder::GetToSquare(move);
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
    if (MoveDecoder::GetMoveType(move) != MoveFlag::Ordinary) {
        CompleteSpecialMove(board, move, side);
    }
}

[[gnu::always_inline]] inline void Logic::UnmakeMove(Board& board, Move move, int ply) const {
    UnmakeNullMove(board, ply);
    const int side = board.GetSideToMove();
    const int to = MoveDecoder::GetToSquare(move);
    if (MoveDecoder::GetMoveType(move) != MoveFlag::Ordinary) {
        RevertSpecialMove(board, move, side);
    }
    board.MovePiece(side, board.GetTypeOnSquare(to), to, MoveDecoder::GetFromSquare(move));
    if (const int prey = _stack[ply].prey; prey != Piece::None) {
        board.AddPiece(Color::Other(side), prey, to);
    }
}

inline void Logic::MakeNullMove(Board& board, int ply) {
    BeginMove(board, ply);
}

inline void Logic::UnmakeNullMove(Board& board, int ply) const {
    board._state = _stack.at(ply).before;
    --board._head;
}

inline SquareSet Logic::AttacksTo(const Board& board, int square, SquareSet occupied) {
    return (Bitgen::PawnAttacks(Color::Black, square) & board.GetMap(Color::White, Piece::Pawn)) |
           (Bitgen::PawnAttacks(Color::White, square) & board.GetMap(Color::Black, Piece::Pawn)) |
           (Bitgen::KnightAttacks(square) & board.GetTypeMap(Piece::Knight)) |
           (Bitgen::KingAttacks(square) & board.GetTypeMap(Piece::King)) |
           (Bitgen::BishopAttacks(occupied, square) & board.GetDiagMap()) |
           (Bitgen::RookAttacks(occupied, square) & board.GetStr8Map());
}

[[gnu::always_inline]] inline bool Logic::SquareIsAttacked(const Board& board, int square, int attacker) {
    using Bitboard::IsIntersecting;
    const SquareSet steppers =
        (Bitgen::PawnAttacks(Color::Other(attacker), square) & board.GetTypeMap(Piece::Pawn)) |
        (Bitgen::KnightAttacks(square) & board.GetTypeMap(Piece::Knight)) |
        (Bitgen::KingAttacks(square) & board.GetTypeMap(Piece::King));
    if (IsIntersecting(steppers, board.GetMap(attacker))) {
        return true;
    }
    const SquareSet diagonal = board.GetDiagMap(attacker) & Bitgen::BishopAttacksOnEmpty(square);
    if (diagonal != 0 && IsIntersecting(diagonal, Bitgen::BishopAttacks(board.GetFilled(), square))) {
        return true;
    }
    const SquareSet straight = board.GetStr8Map(attacker) & Bitgen::RookAttacksOnEmpty(square);
    return straight != 0 && IsIntersecting(straight, Bitgen::RookAttacks(board.GetFilled(), square));
}

} // namespace Engine
