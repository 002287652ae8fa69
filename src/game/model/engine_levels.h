#pragma once

#include <QString>

namespace Chess {
class GameRemoteConfig;
}

namespace Chess::Game {

/// The strength and time of levels 1 to 10, as texts of comma-separated numbers. A level that beats the
/// player grows weaker, until a win, a draw or the end of the run.
class EngineLevels {
public:
    struct Tables {
        QString Strength;
        QString Times;
    };

    explicit EngineLevels(GameRemoteConfig& config) : _config(config) {}

    /// Takes the remote tables at the first call.
    const Tables& Initialize();
    /// Averages the entry at this index with the one before it. If a table has no such entry, or one that
    /// isn't a number, throws and changes nothing.
    const Tables& DecreaseLevelStrength(int index);
    const Tables& ResetLevels();

private:
    const Tables& Logged() const;

    GameRemoteConfig& _config;
    Tables _tables;
};

} // namespace Chess::Game
