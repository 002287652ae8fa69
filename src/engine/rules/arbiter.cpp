/*
 * Settles legality in two stages: the pseudo-legal test or the move generator says how a piece can
 * move, then `LeavesKingSafe` looks for enemy attackers of the king on the board as it would be
 * after the move. Single moves and whole lists share that second stage. The tests for the end of a
 * game combine the search for one legal move with whether the side to move is in check.
 */
#include "engine/rules/arbiter.h"

#include "engine/rules/logic.h"
#include "engine/rules/move_list.h"

#include <algorithm>
#include <iterator>

namespace Engine::Arbiter {
namespace {

using namespace Bitboard;
using namespace MoveDecoder;

bool IsCastlingLegal(const Board& board, Move move) {
    return std::ranges::any_of(Castling::rules[board.GetSideToMove()], [&](const Castling::Rule& rule) {
        // The whole move code has to match a rule of the side to move, so a castling flag on other
        // squares is refused.
        return rule.move == move && CanCastle(board, rule);
    });
}

bool IsPawnMovePossible(const Board& board, Move move) {
    const int side = board.GetSideToMove();
    const int from = GetFromSquare(move);
    const int to = GetToSquare(move);
    // Empty when the square ahead is filled, which rules out the double step as well.
    const SquareSet push = FwdOf(Paint(from), side) & board.GetEmpty();
    const SquareSet attacks = Bitgen::PawnAttacks(side, from);

    switch (GetMoveType(move)) {
    case MoveFlag::EnPassant:
        // Only a pawn beside the one that passed may take it; from anywhere else the capture would leave
        // the board in pieces.
        return Contains(attacks, to) && board.CanCaptureEnPassantOn(to);
    case MoveFlag::DoubleStep:
        // The first step has to land on the side's third rank, so only a pawn from its second rank
        // qualifies: e2 gives e3, then e4, and both must be empty.
        return Contains(FwdOf(push & RelativeRank(side, 2), side) & board.GetEmpty(), to);
    default:
        // The equality refuses both a promotion short of the last rank and a plain move onto it.
        return IsPromotion(move) == Contains(RelativeRank(side, 7), to) &&
               Contains(push | (attacks & board.GetMap(Color::Other(side))), to);
    }
}

/// Answers for a pseudo-legal move without making it.
bool LeavesKingSafe(const Board& board, Move move) {
    const int from = GetFromSquare(move);
    const int to = GetToSquare(move);
    // En passant takes a pawn that is not on `to`. Its square has to be vacated too, or a rook's
    // line to the king along that rank would seem blocked.
    const SquareSet taken = Paint(IsEnPassant(move) ? GetEnPassantVictimSquare(move) : to);
    const SquareSet occupied = (board.GetFilled() & ~Paint(from) & ~taken) | Paint(to);
    // Without the captured piece, so that taking the only checker counts as safe.
    const SquareSet enemy = board.GetMap(Color::Other(board.GetSideToMove())) & ~taken;
    // A moving king is tested on its new square. As `from` is vacated, it can't shield itself by
    // stepping back along a rook's line.
    const int king = board.GetTypeOnSquare(from) == Piece::King ? to : board.GetMovingKing();
    return !IsIntersecting(Logic::AttacksTo(board, king, occupied), enemy);
}

bool HasLegalMove(const Board& board) {
    MoveList moves;
    moves.GenerateAllMoves(board);
    // Stops testing at the first move that passes.
    return std::ranges::any_of(moves, [&](Move move) { return LeavesKingSafe(board, move); });
}

} // namespace

bool IsMovePseudoLegal(const Board& board, Move move) {
    const int side = board.GetSideToMove();
    const int from = GetFromSquare(move);
    const int to = GetToSquare(move);
    const bool isKnownFlag = move > NoMove && GetMoveType(move) <= MoveFlag::PromotionTo(Piece::Queen);
    // An empty `from` square is refused here too, as its colour is `Color::None`.
    if (!isKnownFlag || board.GetColorOnSquare(from) != side || board.GetColorOnSquare(to) == side) {
        return false;
    }
    if (IsCastling(move)) {
        return IsCastlingLegal(board, move);
    }
    const int mover = board.GetTypeOnSquare(from);
    if (mover == Piece::Pawn) {
        return IsPawnMovePossible(board, move);
    }
    // The special flags are pawns' and the king's: on another piece they would play a pawn's move with it.
    return GetMoveType(move) == MoveFlag::Ordinary &&
           Contains(Bitgen::PieceAttacks(mover, board.GetFilled(), from), to);
}

bool IsMoveLegal(const Board& board, Move move) {
    return IsMovePseudoLegal(board, move) && LeavesKingSafe(board, move);
}

std::vector<Move> GetLegalMoves(const Board& board) {
    MoveList moves;
    moves.GenerateAllMoves(board);
    std::vector<Move> legal;
    std::ranges::copy_if(moves, std::back_inserter(legal),
                         [&](Move move) { return LeavesKingSafe(board, move); });
    return legal;
}

bool CanCastle(const Board& board, const Castling::Rule& rule) {
    // Rights and attackers are judged for the side to move, so `rule` has to be one of that
    // side's.
    const int side = board.GetSideToMove();
    // A FEN may claim a right whose king or rook is not there.
    if ((board.GetCastleFlags() & rule.right) == 0 || IsIntersecting(board.GetFilled(), rule.mustBeEmpty) ||
        !board.IsOnSq(side, Piece::King, GetFromSquare(rule.move)) ||
        !board.IsOnSq(side, Piece::Rook, rule.rookSquare)) {
        return false;
    }
    for (const int square : Squares(rule.mustBeSafe)) {
        if (Logic::SquareIsAttacked(board, square, Color::Other(side))) {
            return false;
        }
    }
    return true;
}

bool IsCheckmate(const Board& board) {
    // The check test comes first, so a position without check generates no moves.
    return Logic::IsInCheck(board) && !HasLegalMove(board);
}

bool IsStalemate(const Board& board) {
    return !Logic::IsInCheck(board) && !HasLegalMove(board);
}

Outcome GetOutcome(const Board& board) {
    // Tested before the draws: a mating move that brings the counter to 100 still gives checkmate.
    if (!HasLegalMove(board)) {
        return Logic::IsInCheck(board) ? Outcome::Checkmate : Outcome::Stalemate;
    }
    if (board.IsInsufficientMaterial()) {
        return Outcome::InsufficientMaterial;
    }
    if (board.IsDeclarableRepetition()) {
        return Outcome::Repetition;
    }
    return board.IsDrawBy50Moves() ? Outcome::FiftyMoves : Outcome::Undecided;
}

} // namespace Engine::Arbiter
