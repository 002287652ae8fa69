#pragma once

#include "game/model/chess_game.h"

namespace Chess {
class ProfileStats;
struct PrefsStorage;
} // namespace Chess

namespace Chess::Accounts {
class Stats;
}

namespace Chess::Game {

class GamePreferenceManager;

/// What a `ClassicGame` needs, as one service.
struct ClassicGameServices {
    GameServices& Common;
    GamePreferenceManager& Saved;
    PrefsStorage& Prefs;
    ProfileStats& Profile;
    Accounts::Stats& Stats;
};

/// The game against the engine. It starts from the saved game and saves every move; its result goes to the
/// statistics, and a loss makes the level easier.
class ClassicGame : public ChessGame {
public:
    explicit ClassicGame(ClassicGameServices& services) : ChessGame(services.Common), _own(services) {}

    void StartGame() override;
    /// Discards the saved game; the board stays as it is.
    void ResetGame() override;
    /// Saves another position, from which the next game screen starts.
    void ResumeGame(const QString& fen, const QString& len);
    bool IsNewGame() const { return GetLen().isEmpty(); }

    void LoseGameAction(std::vector<int> inCheckFields) override;
    void WinGameAction() override;
    void DrawGameAction(ActionType actionType) override;
    void DrawProposalRejected(ActionType drawType) override;
    void WinGameNewDifficultyUnlocked() { Ending().End(Summaries::WinGameNewDifficultyUnlocked, 0ms); }

    bool IsUndoInteractable() const override { return _isUndoAvailable && ChessGame::IsUndoInteractable(); }
    void OnDoubleMoveException(int from, int to) override;

protected:
    void SaveGame() override;
    void OnTurnChanged(const Player& currentPlayer) override { _isUndoAvailable = currentPlayer.IsHuman; }

private:
    void LoadPreferences();

    ClassicGameServices& _own;
    bool _isUndoAvailable = true;
};

} // namespace Chess::Game
