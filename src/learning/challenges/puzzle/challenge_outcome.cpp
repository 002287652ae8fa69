/*
 * Takes a puzzle from its outcome to its payment through the shared Result: RecordWin clears the
 * field and saves, then GrantReward credits the gold once.
 */
#include "learning/challenges/puzzle/challenge_outcome.h"

#include "account/wallet/wallet.h"
#include "core/analytics/user_activity.h"
#include "core/config/game_remote_config.h"
#include "core/player/profile_stats.h"
#include "learning/challenges/progress/challenge_levels.h"
#include "learning/challenges/progress/challenge_rewards.h"

namespace Chess::Learning {

bool ChallengeOutcome::IsPlaying() const {
    return _services.Levels.Result.status == ChallegeStatus::PLAYING;
}

bool ChallengeOutcome::IsWon() const {
    return _services.Levels.Result.status == ChallegeStatus::FINISHED;
}

int ChallengeOutcome::UnclaimedGold() const {
    const ChallengeLevelsSO& levels = _services.Levels;
    // Throws without a current level, unless the reward was already granted.
    return levels.Result.wasRewardGranted
               ? 0
               : levels.Progress.CurrentLevel.value().mini_game.fields.at(levels.Result.targetIndex).gold;
}

void ChallengeOutcome::RecordWin(const QString& moves) {
    ChallengeLevelsSO& levels = _services.Levels;
    _services.Activity.ChallengesWin();
    levels.Result.status = ChallegeStatus::FINISHED;
    levels.Result.winningMoves = moves;
    levels.Progress.ClearField(levels.Result.targetIndex);
    levels.SaveStorage();
    _profile.RegisterChallengesProgressHighlight();
}

void ChallengeOutcome::RecordLoss() {
    // A loss reported after the win must not undo it.
    if (!IsWon()) {
        _services.Levels.Result.status = ChallegeStatus::LOST;
    }
}

void ChallengeOutcome::GrantReward() {
    if (!IsWon()) {
        return;
    }
    // The gold is read before the flag is set, as UnclaimedGold answers 0 afterwards. A field with
    // 50 gives ChallengeWinMedium; a second call looks up 0 and gets None.
    Accounts::Transaction reward = _services.Wallet.New(FieldReward(UnclaimedGold()));
    _services.Levels.Result.wasRewardGranted = true;
    if (reward.Amount().Gold > 0) {
        reward.Commit();
    }
}

void ChallengeOutcome::GrantBonus() {
    // The configured value only decides whether there is a bonus; at 0 nothing is credited or
    // reported.
    if (_services.RemoteConfig.GetRvGoldReward() > 0) {
        _services.Wallet.New(Accounts::Reward::ChallengeRvBonus).Commit();
        _services.Activity.ChallengesBonus();
    }
}

} // namespace Chess::Learning
