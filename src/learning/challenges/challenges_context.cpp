/*
 * Moves the player between the map, a level's board and a puzzle by setting the matching
 * navigation state. The opening methods start that change with `Forget` and return without waiting
 * for it. The board also opens whenever the levels raise `miniGameEvent`, so code that picks a
 * level needs no link to this class.
 */
#include "learning/challenges/challenges_context.h"

#include "core/analytics/user_activity.h"
#include "learning/challenges/progress/challenge_levels.h"
#include "ui/framework/home/home_context.h"

namespace Chess::Learning {

ChallengesContext::ChallengesContext(ContextInternal& navigation, HomeContext& home,
                                     ChallengeLevelsSO& levels, UserActivity& activity)
    : Context(navigation), _home(home), _levels(levels), _activity(activity) {
    Observe(levels, &ChallengeLevelsSO::miniGameEvent, [this] { OpenMiniGameScreen(); });
}

void ChallengesContext::OpenFromMenu() {
    if (_levels.Progress.GetShoesCount() > 0) {
        OpenMapScreen();
    } else {
        Forget(OpenTutorialChallenge());
    }
}

Task<> ChallengesContext::OpenTutorialChallenge() {
    // The state at the start marks where the player was. If it differs once the levels have
    // loaded, the player has gone elsewhere, and no level is opened over the new screen.
    const ContextStateBase* origin = Navigation().State();
    co_await _levels.LoadLevels();
    const bool isStillWaiting = Navigation().State() == origin;
    if (isStillWaiting) {
        _levels.FillProgress();
        _levels.OpenLevel(_levels.Levels.at(0));
    }
}

void ChallengesContext::OpenMapScreen() {
    _activity.ChallengesMapOpen();
    Forget(SetState<ChallengesMapContextState>());
}

void ChallengesContext::OpenMiniGameScreen() {
    Forget(SetState<ChallengesMiniGameContextState>());
}

void ChallengesContext::OpenSolveChallengeScreen() {
    Forget(SetState<ChallengeSolveContextState>());
}

template <class TState>
Task<> ChallengesContext::ReturnTo(void (ChallengesContext::*open)()) {
    // The order matters: a screen already on show is left alone, and `open` runs only when `Back`
    // answers false.
    if (!Navigation().IsInState<TState>() && !co_await Back<TState>()) {
        (this->*open)();
    }
}

void ChallengesContext::ReturnToMap() {
    Forget(ReturnTo<ChallengesMapContextState>(&ChallengesContext::OpenMapScreen));
}

void ChallengesContext::ReturnToMiniGame() {
    Forget(ReturnTo<ChallengesMiniGameContextState>(&ChallengesContext::OpenMiniGameScreen));
}

void ChallengesContext::OnExit() {
    _home.OpenMenuHomeScreen();
}

} // namespace Chess::Learning
