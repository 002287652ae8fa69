#pragma once

#include "core/player/player_types.h"

#include <optional>

namespace Chess {

enum class FreezeReasonType { Undefined, Disconnected, OpponentTurn, GameNotStarted };

/// One side's clock, as the game server last described it.
struct ClockState {
    Chess::PlayerColor PlayerColor = Chess::PlayerColor::White;
    bool Freeze = false;
    FreezeReasonType FreezeReason = FreezeReasonType::Undefined;
    bool Visible = false;
    std::optional<int> LeftMilliseconds;

    bool operator==(const ClockState&) const = default;
};

} // namespace Chess
