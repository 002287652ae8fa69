/*
 * Settles the player's side of joining an arena and of claiming its prizes, once the server has
 * answered. Both tasks note in a member flag what is due, await the tournament, then take the
 * flag, so overlapping requests settle once. A request that raises ends the task at its await,
 * before anything is committed or credited.
 */
#include "tournaments/arena/model/arena_payments.h"

#include "account/signed_in/account.h"
#include "account/storage/stats.h"
#include "account/wallet/wallet.h"
#include "core/analytics/user_activity.h"
#include "core/avatars/avatar_provider.h"
#include "core/log/log.h"

namespace Chess::Arena {

Task<> ArenaPayments::Join(ArenaTournamentPtr tournament, Accounts::Transaction fee) {
    // Read before the await, because a successful join stores the tournament's id and the player
    // then already counts as a participant.
    _isFeeDue = !tournament->IsPlayerTournamentParticipant();
    co_await tournament->Join();
    if (std::exchange(_isFeeDue, false)) {
        fee.Commit();
        _activity.ArenaJoin();
        _stats.ResetArenaGamesPlayed();
    }
}

Task<> ArenaPayments::Claim(ArenaTournamentPtr tournament, std::vector<PrizeResource> prizes) {
    // Confirming empties ArenaRewardsId, so asked afterwards this would be false and nothing would
    // be credited.
    _arePrizesDue = tournament->HasPlayerUnclaimedRewards();
    co_await tournament->ConfirmRewardsClaimed();
    emit OnClaimConfirmed();
    if (std::exchange(_arePrizesDue, false)) {
        for (const ArenaReward& reward : _mapper.CreateMergedRewardList(prizes)) {
            CallAndReport([&] { Credit(reward); });
        }
        _activity.ArenaRewardsClaim();
    }
}

void ArenaPayments::Credit(const ArenaReward& reward) {
    switch (reward.RewardType) {
    case ResourceType::Gold:
        _wallet.CreateReward({.Gold = reward.RewardAmount}).Commit();
        break;
    case ResourceType::Energy:
        _wallet.CreateReward({.Energy = reward.RewardAmount}).Commit();
        break;
    case ResourceType::Avatar:
        WearAvatar(reward.RewardId);
        break;
    default:
        // A prize's fallback type is handed on by the mapper as it stands, so a type without a
        // case can arrive here.
        const QString fault = Format("Reward {0} not claimed successfully", EnumName(reward.RewardType));
        Log::Error("Reward not claimed error: " + fault, "ArenaPersonalRewardsDialogViewModel");
        Log::RecordException(fault);
    }
}

void ArenaPayments::WearAvatar(const QString& id) {
    if (_mapper.IsExistingAvatar(id)) {
        _avatars.Unlock(id.toInt());
        _account.Profile.SetAvatarId(id.toInt());
        // Not awaited: the signal below goes out without waiting for the save to finish.
        Forget(_account.Profile.Save());
        emit _account.OnAvatarSelected();
    }
}

} // namespace Chess::Arena
