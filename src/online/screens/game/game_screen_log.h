#pragma once

namespace Chess::Online {

/// The game screen's helpers write their lines in the screen's name: to whoever reads the log, the screen is
/// one.
inline constexpr auto GameScreenLogPrefix = "GenericGameViewModel";

} // namespace Chess::Online
