#pragma once

#include "core/log/log.h"
#include "ui/framework/navigation/context.h"

namespace Chess {
class HomeContext;
class UserActivity;
} // namespace Chess

namespace Chess::Learning {

class ChallengeLevelsSO;

/// The screens share all they need through `ChallengeLevelsSO`.
struct ChallengesContextData {};

/// The ways between the map, a level's board and its puzzles.
class ChallengesContext : public Context<ChallengesContextData> {
public:
    ChallengesContext(ContextInternal& navigation, HomeContext& home, ChallengeLevelsSO& levels,
                      UserActivity& activity);

    /// The menu's button: the map, or straight to the first level for a player without a shoe.
    void OpenFromMenu();

    void OpenMapScreen();
    void OpenMiniGameScreen();
    /// While a puzzle is shown, this only raises its state's `OnUpdate`.
    void OpenSolveChallengeScreen();

    /// These go back to that screen, or open it if the history has none.
    void ReturnToMap();
    void ReturnToMiniGame();

private:
    Task<> OpenTutorialChallenge();
    template <class TState>
    Task<> ReturnTo(void (ChallengesContext::*open)());
    void OnExit() override;

    HomeContext& _home;
    ChallengeLevelsSO& _levels;
    UserActivity& _activity;
};

template <class TState, const ChessScreen& Screen>
class ChallengesContextState : public ContextState<ChallengesContextData> {
public:
    ChessScreen OnEnter() override {
        Log::Info("enter", static_cast<TState*>(this));
        return Screen;
    }
    void OnLeave() override { Log::Info("leave", static_cast<TState*>(this)); }
};

class ChallengesMapContextState
    : public ChallengesContextState<ChallengesMapContextState, ChessScreen::ChallengesMap> {};

class ChallengesMiniGameContextState
    : public ChallengesContextState<ChallengesMiniGameContextState, ChessScreen::ChallengesMiniGame> {};

class ChallengeSolveContextState
    : public ChallengesContextState<ChallengeSolveContextState, ChessScreen::ChallengeSolve> {
public:
    bool CanShowAdBanner() const override { return true; }
};

} // namespace Chess::Learning
