#pragma once

#include <string_view>

namespace Engine {

/// The ratings that the game gives levels 1 to 10 at start-up, in place of the engine's own.
inline constexpr std::string_view GameLevelStrength = "90, 260, 450, 875, 1050, 1150, 1575, 2025, 2175, 2999";

} // namespace Engine
