#pragma once

#include "ui/framework/navigation/context.h"

namespace Chess {
class HomeContext;
}

namespace Chess::CpuGame {

/// What the two screens share is in the saved game.
struct LocalGameContextData {};

/// The way to the setup of a game against the engine, and to the game.
class LocalGameContext : public Context<LocalGameContextData> {
public:
    LocalGameContext(ContextInternal& navigation, HomeContext& home) : Context(navigation), _home(home) {}

    void OpenSelectNewGameScreen();
    /// Opens the saved game. Asked from the game screen, it reloads that screen.
    void OpenGameScreen();

private:
    void OnExit() override;

    HomeContext& _home;
};

class NewLocalGameContextState : public ContextState<LocalGameContextData> {
public:
    ChessScreen OnEnter() override;
    void OnLeave() override;
};

class LocalGameContextState : public ContextState<LocalGameContextData> {
public:
    ChessScreen OnEnter() override;
    void OnLeave() override;
    bool CanShowAdBanner() const override { return true; }
};

} // namespace Chess::CpuGame
