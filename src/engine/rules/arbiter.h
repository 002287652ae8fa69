#pragma once

#include "engine/rules/board.h"
#include "engine/rules/castling.h"

#include <vector>

/// What the rules of chess allow the side to move, and when the game is over. Nothing here changes the board.
namespace Engine::Arbiter {

/// Whether the piece can make that move, its own king's safety aside. Any code may be asked about.
bool IsMovePseudoLegal(const Board& board, Move move);

/// Whether the move is pseudo-legal and leaves its own king safe.
bool IsMoveLegal(const Board& board, Move move);

/// Every legal move, in the order of generation.
std::vector<Move> GetLegalMoves(const Board& board);

bool CanCastle(const Board& board, const Castling::Rule& rule);

bool IsCheckmate(const Board& board);
bool IsStalemate(const Board& board);

/// Whether a search scores the position as a draw, which takes less than a game does: one repetition is
/// enough.
inline bool IsDraw(const Board& board) {
    return board.IsDrawBy50Moves() || board.IsInsufficientMaterial() || board.IsAnyRepetition() ||
           board.IsEndgameDraw();
}

/// How a game stands. A repetition and fifty moves are draws that a player may claim or let pass.
enum class Outcome { Undecided, Checkmate, Stalemate, InsufficientMaterial, Repetition, FiftyMoves };

/// The first outcome that holds, in the order in which they are declared.
Outcome GetOutcome(const Board& board);

} // namespace Engine::Arbiter
