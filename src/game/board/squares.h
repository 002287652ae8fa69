#pragma once

#include "core/player/player_types.h"

namespace Chess::Game {

/// Stands for "no square" wherever a tile index is expected. On the chess board a1 is 0 and h8 is 63.
constexpr int NoTile = -1;

/// Piece kinds, as the engine and the server number them.
enum PieceKind : int { Pawn, Knight, Bishop, Rook, Queen, King };

constexpr PlayerColor ColorOf(int side) {
    return side == 0 ? PlayerColor::White : PlayerColor::Black;
}

constexpr int SideOf(PlayerColor color) {
    return static_cast<int>(color);
}

} // namespace Chess::Game
