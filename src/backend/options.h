#pragma once

#include "runtime/clock.h"

#include <QString>

#include <optional>

namespace Chess::Backend {

struct Options {
    /// Holds the database and the editable remote configuration. Made if missing.
    QString DataDirectory;
    /// 0 takes any free port.
    quint16 Port = 0;
    /// What a client must present to log in to the game server. It ships with the game, so it is no secret.
    QString ServerKey;
    /// Past this many connections from one address, the one that has owed a request the longest is closed, or
    /// the new one is refused. The games on one computer all come from one address.
    int ConnectionsPerAddress = 1000;

    /// For tests: makes all chance but the secrets repeatable.
    std::optional<std::uint64_t> Seed;
    /// For tests: the wall time at the start.
    std::optional<UtcTime> StartTime;
    /// For tests: time stands still until it is advanced.
    bool IsClockManual = false;
};

} // namespace Chess::Backend
