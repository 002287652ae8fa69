#pragma once

#include "backend/options.h"

#include <QUrl>

namespace Chess {

/// What the command line says.
struct Options {
    static constexpr auto Usage = "Usage: chess [--data-dir DIR] [--backend URL] [--config FILE] [LINK]\n"
                                  "  --data-dir DIR  keep this player's data in DIR\n"
                                  "  --backend URL   play on this backend instead of starting one\n"
                                  "  --config FILE   lay this JSON file over the packaged settings\n"
                                  "  LINK            an invitation link to open\n";

    /// The first argument is the program's name. Raises, with a line fit for the player, for a wrong one.
    static Options Parse(const QStringList& arguments);

    QString DataDirectory;
    QUrl BackendUrl;
    QString ConfigFile;
    QUrl Link;
    bool WantsHelp = false;
    /// For tests: how the game's own backend runs. Its folder, key and start time are the game's.
    Backend::Options OwnBackend;
};

} // namespace Chess
