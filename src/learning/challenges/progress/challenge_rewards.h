#pragma once

#include "account/wallet/rewards.h"
#include "learning/challenges/progress/levels.h"

namespace Chess::Learning {

/// Only three values of a field's gold are paid.
inline const Accounts::DefinedTransaction& FieldReward(int gold) {
    using namespace Accounts::Reward;
    return gold == 25    ? ChallengeWinSmall
           : gold == 50  ? ChallengeWinMedium
           : gold == 100 ? ChallengeWinBig
                         : None;
}

/// What the level's chest holds.
inline const Accounts::DefinedTransaction& LevelReward(const Level& level) {
    return Accounts::Reward::Get("reward_challenge_level_" + QString::number(level.id));
}

} // namespace Chess::Learning
