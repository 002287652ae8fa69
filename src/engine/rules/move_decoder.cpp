#include "engine/rules/move_decoder.h"

#include "engine/rules/board.h"

#include <cstdlib>

namespace Engine::MoveDecoder {
namespace {

int KingFlag(int from, int to) {
    const bool isCastling = (from == Square::E1 || from == Square::E8) && std::abs(to - from) == 2;
    return isCastling ? MoveFlag::Castling : MoveFlag::Ordinary;
}

int PawnFlag(const Board& board, int from, int to, std::string_view letter) {
    if (Bitboard::Contains(Bitboard::bbRank1 | Bitboard::bbRank8, to)) {
        return MoveFlag::PromotionTo(letter.empty() ? Piece::Queen : ParsePromotionLetter(letter.front()));
    }
    // A FEN may name an en-passant square with no pawn to take behind it. Such a move is coded as a plain
    // one, which the arbiter then refuses, rather than as a capture that would take a pawn that isn't there.
    if (board.CanCaptureEnPassantOn(to)) {
        return MoveFlag::EnPassant;
    }
    return std::abs(to - from) == 16 ? MoveFlag::DoubleStep : MoveFlag::Ordinary;
}

} // namespace

std::string MoveToString(Move move) {
    std::string text = Square::ToString(GetFromSquare(move)) + Square::ToString(GetToSquare(move));
    if (IsPromotion(move)) {
        text += Piece::NamePiece(GetPromotedPiece(move));
    }
    return text;
}

Move ParseMove(const Board& board, std::string_view text) {
    if (text.size() != 4 && text.size() != 5) {
        return NoMove;
    }
    const int from = Square::Parse(text.substr(0, 2));
    const int to = Square::Parse(text.substr(2, 2));
    if (from == Square::None || to == Square::None) {
        return NoMove;
    }
    switch (board.GetTypeOnSquare(from)) {
    case Piece::King:
        return CreateMove(from, to, KingFlag(from, to));
    case Piece::Pawn:
        return CreateMove(from, to, PawnFlag(board, from, to, text.substr(4)));
    default:
        return CreateMove(from, to);
    }
}

int ParsePromotionLetter(char letter) {
    switch (letter) {
    case 'N':
    case 'n':
        return Piece::Knight;
    case 'B':
    case 'b':
        return Piece::Bishop;
    case 'R':
    case 'r':
        return Piece::Rook;
    default:
        return Piece::Queen;
    }
}

} // namespace Engine::MoveDecoder
