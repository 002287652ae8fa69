#pragma once

#include "runtime/task.h"

namespace Chess::Learning {

class ChallengeLevelsSO;

/// For the developer panel. Each loads the levels if need be, and saves.
namespace DeveloperShortcuts {

/// Marks every level that isn't being played as finished, which opens it.
Task<> UnlockChallenges(ChallengeLevelsSO& levels);
/// Clears every field but each level's last.
Task<> FinishChallengesWithoutOne(ChallengeLevelsSO& levels);
Task<> FinishChallenges(ChallengeLevelsSO& levels);

} // namespace DeveloperShortcuts
} // namespace Chess::Learning
