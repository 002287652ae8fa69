#pragma once

#include "account/wallet/rewards.h"
#include "core/storage/storage_entry.h"
#include "runtime/clock.h"

namespace Chess {
class GameRemoteConfig;
class Random;
} // namespace Chess

namespace Chess::Accounts {
class Wallet;
}

namespace Chess::Shop {

struct RewardsListStorage {
    Storage& Store;

    StorageEntry<int> LastClaimedRewardIndex{Store, "key_rewards_list_last_claimed_reward_index", -1,
                                             Transfer::Yes};
    /// When the free box was claimed.
    StorageEntry<qint64> StartTimerTimestampSeconds{Store, "key_rewards_list_start_timer_timestamp_seconds",
                                                    0, Transfer::Yes};
    /// A random draw that marks the cycle as prepared. The boxes don't pay from it.
    StorageEntry<std::vector<Json>> CachedRewardsList{Store, "key_cached_rewards_list", {}, Transfer::Yes};
};

/// Five boxes to open in order: the first is free, the others cost a video each. They fill again once the
/// cooldown has passed since the free one was claimed.
class RewardsList {
public:
    static constexpr std::array Boxes{Accounts::Reward::RewardsListFree, Accounts::Reward::RewardsListRv1,
                                      Accounts::Reward::RewardsListRv2, Accounts::Reward::RewardsListRv3,
                                      Accounts::Reward::RewardsListRv4};
    static constexpr int FreeBox = 0;

    RewardsList(RewardsListStorage& storage, Accounts::Wallet& wallet, GameRemoteConfig& remoteConfig,
                Random& random, Clock& clock)
        : _storage(storage), _wallet(wallet), _remoteConfig(remoteConfig), _random(random), _clock(clock) {}

    void StartCycleIfOutdated();

    /// Past the last box when all are claimed.
    int NextBox() const {
        return std::clamp(_storage.LastClaimedRewardIndex.Value(), -1, int(Boxes.size())) + 1;
    }
    Accounts::Amount ContentsOf(int box) const;
    /// Credits the box if it is the next one.
    bool Claim(int box);

private:
    bool IsOutdated() const;

    RewardsListStorage& _storage;
    Accounts::Wallet& _wallet;
    GameRemoteConfig& _remoteConfig;
    Random& _random;
    Clock& _clock;
};

} // namespace Chess::Shop
