#pragma once

#include "driver/driver.h"

#include <QProcess>
#include <QTemporaryDir>

namespace Chess::Testing {

/// A second game, in a `chess-drive` process with a data folder of its own.
/// From its creation on, the first game's waits take real time, as they must when two games meet.
class OtherPlayer {
public:
    /// The arguments are the game's, such as `{"--backend", url}`.
    explicit OtherPlayer(Driving::Driver& firstPlayer, const QStringList& arguments = {});
    ~OtherPlayer();

    /// Sends a command such as "tap playButton", and gives its output. Raises `DriverError` for an error.
    /// The first game runs on meanwhile.
    QStringList Do(const QString& command);

private:
    Driving::Driver& _firstPlayer;
    QTemporaryDir _folder;
    QProcess _process;
};

} // namespace Chess::Testing
