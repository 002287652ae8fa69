#pragma once

#include <QPointer>

namespace Chess {
struct AppConfig;
class Clock;
class GameRemoteConfig;
class CrashReporter;
class LocalizationManager;
class Random;
class AudioController;
} // namespace Chess

namespace Chess::Game {

class BoardPreferences;
class ChessGame;
class EngineLevels;
struct GameEndStrings;

/// Tells the rules of the ads that a finished game is being reviewed.
struct ReviewStatus {
    bool IsGameInReviewMode = false;
};

/// What every game and board needs, as one service: a screen takes it and hands it to the game it makes.
struct GameServices {
    Clock& Time;
    Random& Chance;
    AppConfig& App;
    GameRemoteConfig& RemoteConfig;
    LocalizationManager& Texts;
    CrashReporter& Crashes;
    AudioController& Sounds;
    BoardPreferences& Preferences;
    EngineLevels& Levels;
    GameEndStrings& EndStrings;
    ReviewStatus& Review;

    /// The game on the screen, if there is one.
    QPointer<ChessGame> RunningGame = {};
};

} // namespace Chess::Game
