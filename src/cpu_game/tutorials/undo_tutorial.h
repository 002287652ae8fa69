#pragma once

#include "game/controls/actions_controller.h"
#include "game/tutorial/en_passant_tutorial.h"

namespace Chess::CpuGame {

/// Offers one free undo when the engine first takes a piece, in any game after the guided one.
class UndoTutorial : public LifetimeOwner {
public:
    static constexpr Duration ReactivationInterval = 250ms;

    UndoTutorial(Game::ChessGame& game, Game::UndoController& undo, Game::TutorialServices& services,
                 Clock& clock);

private:
    void CaptureAction(PlayerColor capturingSide);
    void ShowDescription();
    void ShowButton();
    Task<> WaitForReactivation();
    /// Takes the overlay away and gives the game back. An unfinished tutorial is offered in a later game.
    void End();

    Game::ChessGame& _game;
    Game::UndoController& _undo;
    Game::TutorialServices& _services;
    Game::TutorialController& _overlay;
    Clock& _clock;
    bool _isPending;
};

} // namespace Chess::CpuGame
