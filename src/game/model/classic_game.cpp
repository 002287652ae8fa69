/*
 * Ties a game against the engine to what is stored about it. StartGame loads the saved position
 * and settings, starts play from them and then refreshes the board; SaveGame writes the same data
 * back. The handlers for the end of a game let the base class act first, then record the result
 * for the current level and adjust the engine's level tables.
 */
#include "game/model/classic_game.h"

#include "account/storage/stats.h"
#include "core/player/profile_stats.h"
#include "core/player/storages.h"
#include "game/saved_game/game_preference_manager.h"
#include "platform/crash_reporter.h"

namespace Chess::Game {

void ClassicGame::StartGame() {
    // Preferences come first because PlayNewGame starts from the position, colour and level that
    // they set up, and the silent flag must be in place should the loaded game end again at once.
    LoadPreferences();
    PlayNewGame();
    if (!IsGameOver()) {
        // The flag was stale, or the game ended by choice in a position from which it now goes on.
        Ending().IsSilentEnding = false;
    }
    // An empty move record marks a new game, so reopening a saved game with moves does not count
    // it again.
    if (IsNewGame()) {
        _own.Stats.IncrementPlayedGamesCountersForAds();
    }
    MarkLastOpponentMove();
    UpdateBoardScheme();
}

void ClassicGame::LoadPreferences() {
    GamePreferenceManager& saved = _own.Saved;
    Ending().IsSilentEnding = _own.Prefs.CPUGameOver.Value();
    Actions().FiftyMoveDrawHandling = _own.Prefs.FiftyMoveDrawHandling.Value();
    Actions().RepetitionDrawHandling = _own.Prefs.RepetitionDrawHandlingMode.Value();
    SetUp(saved.GetPlayerColor(), saved.Game.FEN, saved.Game.LEN, saved.CPULevelValue());
}

void ClassicGame::SaveGame() {
    // StartGame reads this flag back as IsSilentEnding, so that an ending already seen is not
    // announced afresh.
    _own.Prefs.CPUGameOver.Set(IsGameOver());
    ResumeGame(InitialFen(), GetLen());
}

void ClassicGame::ResumeGame(const QString& fen, const QString& len) {
    // Only the position comes from the arguments; colour and level are those of the game now
    // running. Nothing is stored until SavePreferences.
    _own.Saved.Game = {fen, len};
    _own.Saved.SetPlayerColor(GetPlayerColor());
    _own.Saved.SetCPULevel(CurrentAiLevel());
    _own.Saved.SavePreferences();
}

void ClassicGame::ResetGame() {
    _own.Saved.ResetFEN();
    _own.Saved.SavePreferences();
}

// The result is recorded before the level is weakened. Levels count from 1 and table indexes from
// 0, so level 3 weakens index 2; level 0 is held at index 0.
void ClassicGame::LoseGameAction(std::vector<int>) {
    ChessGame::LoseGameAction({});
    _own.Profile.SetBestCpuGameResult(CurrentAiLevel(), CpuGameResult::LOST);
    // A broken remote table must not cut short whatever else the caller does at the end of a game.
    CallAndReport([this] { Engine().DecreaseLevelStrength(std::max(CurrentAiLevel() - 1, 0)); });
}

void ClassicGame::WinGameAction() {
    ChessGame::WinGameAction();
    _own.Profile.SetBestCpuGameResult(CurrentAiLevel(), CpuGameResult::WIN);
    Engine().ResetLevels();
}

void ClassicGame::DrawGameAction(ActionType actionType) {
    ChessGame::DrawGameAction(actionType);
    _own.Profile.SetBestCpuGameResult(CurrentAiLevel(), CpuGameResult::DRAW);
    Engine().ResetLevels();
}

// Storing Ignore makes the refusal last: LoadPreferences hands it to the actions handler at the
// next start, which then no longer proposes that kind of draw. The handler also comes here when
// the handling is already Ignore, and then the stored value simply stays.
void ClassicGame::DrawProposalRejected(ActionType drawType) {
    ChessGame::DrawProposalRejected(drawType);
    if (drawType == ActionType::ACTION_DRAW_REPETITION) {
        _own.Prefs.RepetitionDrawHandlingMode.Set(OptionalDrawHandling::Ignore);
    } else if (drawType == ActionType::ACTION_DRAW_50) {
        _own.Prefs.FiftyMoveDrawHandling.Set(OptionalDrawHandling::Ignore);
    }
}

void ClassicGame::OnDoubleMoveException(int from, int to) {
    // The move record is attached before the base class reacts, so that a report made there
    // carries it.
    _services.Crashes.SetCustomKey("LEN", GetLen());
    ChessGame::OnDoubleMoveException(from, to);
}

} // namespace Chess::Game
