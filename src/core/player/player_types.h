#pragma once

// The numbers of these enumerations are stored.

namespace Chess {

enum class PlayerColor { White = 0, Black = 1 };

constexpr PlayerColor Opposite(PlayerColor color) {
    return color == PlayerColor::White ? PlayerColor::Black : PlayerColor::White;
}

/// The outcome of a game against the engine. A better one compares greater.
enum class CpuGameResult { NONE = 0, LOST = 1, DRAW = 2, WIN = 3 };

/// What happens when a draw may be claimed.
enum class OptionalDrawHandling { Ignore = 0, Propose = 1, Accept = 2 };

enum class OnlineGameType { Standard = 0, Tournament = 1, ArenaTournament = 2 };

} // namespace Chess
