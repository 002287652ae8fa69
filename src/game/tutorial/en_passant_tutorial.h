#pragma once

#include "game/model/chess_game.h"

namespace Chess {
class BannerRequests;
struct PrefsStorage;
class UserActivity;
} // namespace Chess

namespace Chess::Game {

class TutorialController;
struct TutorialStorage;

/// What the tutorials inside a game need, as one service.
struct TutorialServices {
    TutorialController& Overlay;
    TutorialStorage& Stored;
    PrefsStorage& Prefs;
    BannerRequests& Banner;
    UserActivity& Activity;
};

/// Explains en passant once, the first time that it is played outside the guided first game and outside a
/// review. Keep one beside the game of any screen that has a `TutorialOverlay`. It also resumes the game when
/// any tutorial is skipped.
class EnPassantTutorial : public LifetimeOwner {
public:
    EnPassantTutorial(ChessGame& game, TutorialServices& services);

private:
    void OnEngineAction(const Engine::MoveAction& action, PlayerColor captureColor);
    void ShowPanel(const QString& messageKey, int tileIndex);
    void Finish();

    ChessGame& _game;
    TutorialServices& _services;
};

} // namespace Chess::Game
