/*
 * Moves the player through a cycle of boxes by means of three stored values: a draw, the index of
 * the last claimed box and the time the free one was claimed. Starting a cycle stores a new draw
 * and sets the index back; each claim then pays a fixed wallet reward and moves the index on by
 * one. The stored time decides when the next cycle may begin.
 */
#include "shop/rewards_list/rewards_list.h"

#include "account/unix_time.h"
#include "account/wallet/wallet.h"
#include "runtime/random.h"
#include "shop/remote_json.h"

namespace Chess::Shop {
namespace {

constexpr int NumberOfRandomRewardTypes = 2;

struct PossibleRewardsData {
    QString RewardType;
    std::vector<int> RewardValuesList;
};

struct RewardItemPossibleRewardsData {
    QString RewardItemType;
    std::vector<PossibleRewardsData> PossibleRewardsDataList;
};

void from_json(const Json& json, PossibleRewardsData& reward) {
    ReadMember(json, "reward_type", reward.RewardType);
    ReadMember(json, "reward_values", reward.RewardValuesList);
}

void from_json(const Json& json, RewardItemPossibleRewardsData& box) {
    ReadMember(json, "reward_item_type", box.RewardItemType);
    ReadMember(json, "possible_rewards", box.PossibleRewardsDataList);
}

/// Two of the box's possible rewards, in their listed order, each with one of its values.
Json Draw(RewardItemPossibleRewardsData box, Random& random) {
    auto& rewards = box.PossibleRewardsDataList;
    // A reward without values offers nothing to pick an amount from, so it goes before the choice
    // is made.
    std::erase_if(rewards, [](const auto& reward) { return reward.RewardValuesList.empty(); });
    // Removing at random, rather than picking, keeps the listed order: of A, B, C, D, losing B and
    // then A leaves C, D.
    while (std::ssize(rewards) > NumberOfRandomRewardTypes) {
        rewards.erase(rewards.begin() + random.Range(0, int(rewards.size())));
    }
    Json drawn = Json::array();
    for (const PossibleRewardsData& reward : rewards) {
        drawn.push_back({{"type", reward.RewardType}, {"amount", random.Pick(reward.RewardValuesList)}});
    }
    return {{"reward_item_type", box.RewardItemType}, {"reward_data_list", drawn}};
}

} // namespace

void RewardsList::StartCycleIfOutdated() {
    if (!IsOutdated()) {
        return;
    }
    // An empty draw would count as no cycle, and refill the free box at every opening.
    const auto boxes = ReadRemoteJson<std::vector<RewardItemPossibleRewardsData>>(
        _remoteConfig.GetRewardsListData, [](const auto& list) { return !list.empty(); });
    std::vector<Json> draw;
    for (const auto& box : boxes) {
        draw.push_back(Draw(box, _random));
    }
    _storage.CachedRewardsList.Set(draw);
    // With -1, NextBox gives 0, the free box.
    _storage.LastClaimedRewardIndex.Set(-1);
}

// The cooldown matters only once the free box is taken, so an untouched cycle stays as it is. With
// a cooldown of 60 minutes and a claim at second 10000, the cycle is outdated from second 13600.
bool RewardsList::IsOutdated() const {
    const std::chrono::seconds cooldown = std::chrono::minutes(_remoteConfig.RvListResetCooldown());
    const bool hasCooledDown =
        _storage.StartTimerTimestampSeconds.Value() <= Accounts::UnixSeconds(_clock.UtcNow() - cooldown);
    return _storage.CachedRewardsList.Value().empty() || (NextBox() > FreeBox && hasCooledDown);
}

Accounts::Amount RewardsList::ContentsOf(int box) const {
    return _wallet.AmountOf(Boxes.at(box));
}

bool RewardsList::Claim(int box) {
    // After the last claim NextBox is 5, which only the second test refuses.
    if (box != NextBox() || box >= std::ssize(Boxes)) {
        return false;
    }
    // Payment and index are written in one batch, as a box paid but not marked could be claimed
    // again.
    _storage.Store.Preferences().WriteTogether([&] {
        _wallet.New(Boxes[box]).Commit();
        _storage.LastClaimedRewardIndex.Set(box);
        if (box == FreeBox) {
            _storage.StartTimerTimestampSeconds.Set(Accounts::UnixSeconds(_clock.UtcNow()));
        }
    });
    return true;
}

} // namespace Chess::Shop
