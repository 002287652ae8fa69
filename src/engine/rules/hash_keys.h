#pragma once

#include "engine/rules/square.h"

#include <array>
#include <cstdint>

namespace Engine {

class Board;

/// Identifies a position: the XOR of one random number for each of its features.
using Key = std::uint64_t;

namespace HashKeys {

/// 768 keys for pieces on squares, 8 for the en-passant file, 16 for the castling rights.
extern const std::array<Key, 792> hardwired;

/// Part of the key while Black is to move.
inline constexpr Key sideKey = 9'999'999'999'999;

inline Key GetSquareKey(int color, int type, int square) {
    return hardwired[(color * 6 + type) * Square::Count + square];
}
inline Key GetEnPassantKey(int file) {
    return hardwired[768 + file];
}
inline Key GetCastleKey(int flags) {
    return hardwired[776 + flags];
}

/// The key of pieces, castling rights and side to move. Only making a move adds the en-passant file to a key.
Key CalculateHashKey(const Board& board);

/// The key of the pawns and kings alone.
Key CalculatePawnKey(const Board& board);

} // namespace HashKeys
} // namespace Engine
