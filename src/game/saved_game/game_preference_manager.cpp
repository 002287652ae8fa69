/*
 * Holds the game against the computer and its level, loads and checks both at construction, and
 * resets them for a new game, a retry or a full reset. These resets all go through `StartAfresh`,
 * which differs just in the colour it is given and ends by saving.
 */
#include "game/saved_game/game_preference_manager.h"

#include "core/levels/cpu_levels.h"
#include "core/log/log.h"
#include "core/player/profile_stats.h"
#include "core/player/storages.h"
#include "engine/facade/facade.h"

namespace Chess::Game {

GamePreferenceManager::GamePreferenceManager(DataFolder& folder, PrefsStorage& prefs,
                                             ProfileStats& profileStats)
    : _prefs(prefs), _profileStats(profileStats), _storage(folder, "cpu_game", Game, _cpuLevel) {
    LoadPreferences();
}

void GamePreferenceManager::IncreaseCpuLevel() {
    _cpuLevel.Value = std::min(_cpuLevel.Value + 1, CpuDifficultyMinMax::Max);
}

PlayerColor GamePreferenceManager::GetPlayerColor() const {
    // Any stored value other than Black counts as White.
    return _prefs.PlayerStartSide.Value() == PlayerColor::Black ? PlayerColor::Black : PlayerColor::White;
}

void GamePreferenceManager::SetPlayerColor(PlayerColor color) {
    _prefs.PlayerStartSide.Set(color);
}

void GamePreferenceManager::LoadPreferences() {
    _storage.LoadObjects();
    // A damaged or hand-edited file must not start a game at a level that the picker doesn't offer.
    _cpuLevel.Value = std::clamp(_cpuLevel.Value, CpuDifficultyMinMax::Min, CpuDifficultyMinMax::Max);
    try {
        // The facade is a throwaway: setting the position serves to find out whether the engine
        // accepts it, which it denies by throwing.
        Engine::Facade().SetPosition(Game.FEN.toStdString(), Game.LEN.toStdString(), false);
    } catch (const std::exception& error) {
        Log::Error(Format("The saved game is damaged: {0}", error.what()), this, Log::Breadcrumb);
        // Keeps the player's colour, and saves, so the damaged game is overwritten and doesn't
        // fail again at the next load.
        StartAfresh(GetPlayerColor());
    }
}

void GamePreferenceManager::ResetFEN() {
    _prefs.CPUGameOver.Set(false);
    Game = {};
}

void GamePreferenceManager::ResetPreferences() {
    StartAfresh(PlayerColor::White);
}

void GamePreferenceManager::SetNewGamePreferences() {
    StartAfresh(GetPlayerColor());
    emit OnNewGamePrepared();
}

void GamePreferenceManager::SetRetryGamePreferences() {
    // A retry swaps sides: after a game as White the player gets Black. Unlike a new game it emits
    // no signal.
    StartAfresh(Opposite(GetPlayerColor()));
}

// The preferences file is written once for all four settings.
void GamePreferenceManager::StartAfresh(PlayerColor color) {
    _prefs.Store.Preferences().WriteTogether([&] {
        ResetFEN();
        SetPlayerColor(color);
        _prefs.FiftyMoveDrawHandling.Set(OptionalDrawHandling::Propose);
        _prefs.RepetitionDrawHandlingMode.Set(OptionalDrawHandling::Propose);
    });
    SavePreferences();
}

void GamePreferenceManager::StoreBestCpuWonOrDraw() {
    // Has to be called before the current game's result reaches the statistics, or the comparison
    // below would already include it.
    _bestCpuWonOrDrawBeforeThisGame = _profileStats.GetBestCpuWonOrDraw();
}

bool GamePreferenceManager::ShouldUnlockNextDifficulty() const {
    // Below the top level, a previous best of 3 unlocks after level 4, while a best of 4 doesn't,
    // as that level was already passed. The result of the game itself isn't checked here.
    return CPULevelValue() != CpuDifficultyMinMax::Max && _bestCpuWonOrDrawBeforeThisGame < CPULevelValue();
}

} // namespace Chess::Game
