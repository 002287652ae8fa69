/*
 * Reads a move by elimination: it generates the legal moves and keeps those whose written form
 * fits the text, so the result needs no legality test of its own.
 */
#include "engine/rules/algebraic.h"

#include "engine/rules/arbiter.h"

namespace Engine {
namespace {

using namespace MoveDecoder;

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    const bool isThere = text.starts_with(prefix);
    text.remove_prefix(isThere ? prefix.size() : 0);
    return isThere;
}

bool IsNamedBy(const Board& board, Move move, std::string_view text) {
    const int from = GetFromSquare(move);
    const int to = GetToSquare(move);
    if (IsCastling(move)) {
        return text == (to > from ? "O-O" : "O-O-O");
    }
    const int type = board.GetTypeOnSquare(from);
    if (type != Piece::Pawn && !TakePrefix(text, Piece::NamePiece(type))) {
        return false;
    }

    // A capture has to be written with its "x". For "Nbd7" and a knight on b8, the "N" is already
    // gone, "d7" matches this ending, and "b" is left over.
    std::string ending = (board.IsFilled(to) || IsEnPassant(move) ? "x" : "") + Square::ToString(to);
    if (IsPromotion(move)) {
        ending.append("=").append(Piece::NamePiece(GetPromotedPiece(move)));
    }
    if (!text.ends_with(ending)) {
        return false;
    }
    // What is left tells like pieces apart: the file, the rank, both or nothing.
    text.remove_suffix(ending.size());
    // An empty rest is found in every name, so "Nd7" fits each knight that can go there.
    return Square::ToString(from).find(text) != std::string::npos;
}

} // namespace

Move ParseAlgebraic(const Board& board, std::string_view text) {
    // The mark is dropped without testing whether the move really gives check or mate.
    if (text.ends_with('+') || text.ends_with('#')) {
        text.remove_suffix(1);
    }
    std::vector<Move> moves = Arbiter::GetLegalMoves(board);
    std::erase_if(moves, [&](Move move) { return !IsNamedBy(board, move, text); });
    return moves.size() == 1 ? moves.front() : NoMove;
}

} // namespace Engine
