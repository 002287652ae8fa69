#pragma once

#include "core/json/lenient_json.h"
#include "core/player/player_types.h"
#include "core/storage/persistent_storage.h"
#include "game/board/chess_board_config.h"

#include <QObject>

namespace Chess {
class ProfileStats;
struct PrefsStorage;
} // namespace Chess

namespace Chess::Game {

/// The position of the saved game. With no moves, no game is under way.
struct GamePreferences {
    QString FEN = ChessBoardConfig::CLASSIC_BOARD;
    QString LEN;

    CHESS_JSON_FIELDS(GamePreferences, FEN, LEN)
};

/// The one saved game against the engine. Changes reach its files only where an operation says that it saves.
class GamePreferenceManager : public QObject {
    Q_OBJECT

public:
    GamePreferenceManager(DataFolder& folder, PrefsStorage& prefs, ProfileStats& profileStats);

    GamePreferences Game;

    int CPULevelValue() const { return _cpuLevel.Value; }
    void SetCPULevel(int level) { _cpuLevel.Value = level; }
    void ResetCPULevel() { _cpuLevel = {}; }
    /// Stops at the highest level.
    void IncreaseCpuLevel();
    /// The colour is stored at once.
    PlayerColor GetPlayerColor() const;
    void SetPlayerColor(PlayerColor color);

    /// A game that the engine can't replay counts as no game.
    void LoadPreferences();
    void SavePreferences() { _storage.SaveObjects(); }

    /// Back to the start position, and not over.
    void ResetFEN();
    /// These three start afresh with draws proposed, and save: as White, as before, and as the other colour.
    void ResetPreferences();
    void SetNewGamePreferences();
    void SetRetryGamePreferences();

    bool IsGameWithCpuAlreadyStarted() const { return !Game.LEN.isEmpty(); }
    bool IsGameOnCpuLevelAlreadyStarted(int cpuLevel) const {
        return cpuLevel == CPULevelValue() && IsGameWithCpuAlreadyStarted();
    }

    /// Call before a game, to ask `ShouldUnlockNextDifficulty` after it.
    void StoreBestCpuWonOrDraw();
    bool ShouldUnlockNextDifficulty() const;

signals:
    /// From `SetNewGamePreferences`: the review of the last game is of no more use.
    void OnNewGamePrepared();

private:
    struct CpuLevel {
        int Value = 1;

        CHESS_JSON_FIELDS(CpuLevel, Value)
    };

    void StartAfresh(PlayerColor color);

    PrefsStorage& _prefs;
    ProfileStats& _profileStats;
    CpuLevel _cpuLevel;
    PersistentStorage _storage;
    int _bestCpuWonOrDrawBeforeThisGame = 0;
};

} // namespace Chess::Game
