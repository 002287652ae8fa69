#pragma once

namespace Chess {

/// The developers' switch, which shows their panel and their extra buttons. It lasts for one run.
struct DebugMode {
    bool IsEnabled = false;
};

} // namespace Chess
