#pragma once

#include <string>
#include <string_view>

namespace Engine {

class Board;

/// A move code: the from-square in bits 0 to 5, the to-square in bits 6 to 11 and a `MoveFlag` above them.
using Move = int;
inline constexpr Move NoMove = 0;

namespace MoveFlag {
inline constexpr int Ordinary = 0;
/// Castling is coded as the king's move.
inline constexpr int Castling = 1;
inline constexpr int EnPassant = 2;
inline constexpr int DoubleStep = 3;
constexpr int PromotionTo(int type) {
    return type + 3;
}
} // namespace MoveFlag

namespace MoveDecoder {

constexpr Move CreateMove(int from, int to, int flag = MoveFlag::Ordinary) {
    return from | to << 6 | flag << 12;
}

constexpr int GetFromSquare(Move move) {
    return move & 63;
}
constexpr int GetToSquare(Move move) {
    return (move >> 6) & 63;
}
constexpr int GetMoveType(Move move) {
    return move >> 12;
}
constexpr bool IsEmptyMove(Move move) {
    return move == NoMove;
}
constexpr bool IsCastling(Move move) {
    return GetMoveType(move) == MoveFlag::Castling;
}
constexpr bool IsEnPassant(Move move) {
    return GetMoveType(move) == MoveFlag::EnPassant;
}
constexpr bool IsPromotion(Move move) {
    return (move & 1 << 14) != 0;
}

/// The piece type that a promotion makes.
constexpr int GetPromotedPiece(Move move) {
    return GetMoveType(move) - MoveFlag::PromotionTo(0);
}

/// Where the pawn stands that an en-passant capture takes.
constexpr int GetEnPassantVictimSquare(Move move) {
    return GetToSquare(move) ^ 8;
}

/// The rook's half of a castling move.
constexpr Move GetCastlingRookMove(Move castling) {
    const int kingTo = GetToSquare(castling);
    return kingTo > GetFromSquare(castling) ? CreateMove(kingTo + 1, kingTo - 1)
                                            : CreateMove(kingTo - 2, kingTo + 1);
}

/// The move text: "e2e4", "e7e8Q".
std::string MoveToString(Move move);

/// The code of a move text on `board`, or `NoMove` for a malformed one. Legality is not tested. A promotion
/// without a letter makes a queen.
Move ParseMove(const Board& board, std::string_view text);

/// The piece type for a promotion letter in either case; an unknown letter means a queen.
int ParsePromotionLetter(char letter);

} // namespace MoveDecoder
} // namespace Engine
