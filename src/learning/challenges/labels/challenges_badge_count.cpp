/*
 * Shows the collected shoes beside the stored total, and loads the levels only if that total is
 * still 0.
 */
#include "learning/challenges/labels/challenges_badge_count.h"

#include "core/player/storages.h"
#include "learning/challenges/progress/challenge_levels.h"

namespace Chess::Learning {

ChallengesBadgeViewState ChallengesBadgeCount::InitState(const HandOver&) {
    return {_levels.Progress.GetShoesCount(), _stats.AvailableChallengesCount.Value()};
}

void ChallengesBadgeCount::Init(const HandOver&) {
    if (State().AvailableShoes == 0) {
        Forget(Recalculate());
    }
}

Task<> ChallengesBadgeCount::Recalculate() {
    co_await _levels.LoadLevels();
    // LoadLevels has stored the total, so reading again picks it up.
    SetState(InitState({}));
}

} // namespace Chess::Learning
