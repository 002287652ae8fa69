#pragma once

#include "game/board/squares.h"
#include "game/controls/actions_controller.h"
#include "game/tutorial/en_passant_tutorial.h"
#include "ui/framework/view/view_value.h"

namespace Chess::CpuGame {

struct FirstGameViewState {
    bool IsGuided = false;
    /// Where the hand presses.
    int HandTile = Game::NoTile;
    bool IsHintButtonLoopRunning = false;
    VIEW_FIELDS(IsGuided, HandTile, IsHintButtonLoopRunning)
};

/// Guides the player's very first game, and does nothing in any other. Hints and undos are free; the first
/// turns get a hint unasked, and a hand shows every hinted move.
class TutorialFirstGameWithCpuController : public QObject {
    Q_OBJECT

public:
    static constexpr Duration IdleTimeToStartHandAnimation = 4500ms;
    static constexpr Duration TimeBetweenHandsAnimation = 1500ms;
    static constexpr int AutomaticHintsOnStart = 3;

    TutorialFirstGameWithCpuController(Game::ChessGame& game, Game::HintController& hint,
                                       Game::UndoController& undo, Game::TutorialServices& services,
                                       Clock& clock);

    const FirstGameViewState& State() const { return _state; }
    /// Leaving ends the guidance for good.
    void OnBackButtonPressed();

signals:
    void Changed();

private:
    void OnPlayerTurn();
    void OnGameStateChanged();
    void Demonstrate(const Engine::MoveObject& move);
    /// Presses the first tile after the wait, then the second, and so on.
    void PressLater(int tile, int nextTile, Duration wait, Duration nextWait);
    void StopDemonstrations();

    Game::ChessGame& _game;
    Game::TutorialServices& _services;
    Clock& _clock;
    FirstGameViewState _state;
    int _usedAutomaticHintsOnStart = 0;
    bool _isAutomaticHintAwaited = false;
    int _pulsingTile = Game::NoTile;
    Timer _hands;
};

} // namespace Chess::CpuGame
