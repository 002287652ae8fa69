/*
 * Turns the server's prizes into rewards, and rewards into the tiles, names and chest icons that
 * the screens show. Crediting and display both go through CreateMergedRewardList, so equal prizes
 * are added up the same way in the wallet and on the tiles. What can't be mapped is reported and
 * left out or left empty, and the rest of the list goes on.
 */
#include "tournaments/arena/model/arena_rewards.h"

#include "core/avatars/avatar_provider.h"
#include "core/log/log.h"
#include "core/texts/localization_manager.h"
#include "runtime/format.h"

namespace Chess::Arena {

namespace {

void ReportUnsupported(ResourceType type) {
    Log::RecordException(Format("Unsupported reward type {0}", EnumName(type)));
}

} // namespace

std::optional<ArenaReward> ArenaRewardMapper::CreateArenaReward(const PrizeResource& prize) const {
    switch (prize.ResourceType) {
    case ResourceType::Avatar:
        // An id that is no number converts to 0, so it counts as existing only if there is an
        // avatar 0. Example: avatar "7", already unlocked, with a fallback of 50 gold, becomes
        // {Gold, "", 50}.
        if (!IsExistingAvatar(prize.ResourceId) || _avatars.IsUnlocked(prize.ResourceId.toInt())) {
            return ArenaReward{prize.FallbackTo, {}, prize.FallbackAmount};
        }
        // An avatar that the player can still get keeps its own type, id and amount, just like
        // gold and energy.
        [[fallthrough]];
    case ResourceType::Gold:
    case ResourceType::Energy:
        return ArenaReward{prize.ResourceType, prize.ResourceId, prize.ResourceAmount};
    default:
        ReportUnsupported(prize.ResourceType);
        return std::nullopt;
    }
}

std::vector<ArenaReward>
ArenaRewardMapper::CreateMergedRewardList(const std::vector<PrizeResource>& prizes) const {
    std::vector<ArenaReward> merged;
    for (const PrizeResource& prize : prizes) {
        const auto reward = CreateArenaReward(prize);
        if (!reward) {
            const QString fault = Format("Reward {0} not created successfully", EnumName(prize.ResourceType));
            Log::Error("Reward not created: " + fault);
            Log::RecordException(fault);
            continue;
        }
        // The id is compared as well, so two different avatars stay two rewards. Example: gold
        // 100, avatar "7", gold 50, with the same id on both gold prizes, gives gold 150 followed
        // by avatar "7".
        const auto same = std::ranges::find_if(merged, [&](const ArenaReward& held) {
            return held.RewardType == reward->RewardType && held.RewardId == reward->RewardId;
        });
        if (same == merged.end()) {
            merged.push_back(*reward);
        } else {
            same->RewardAmount += reward->RewardAmount;
        }
    }
    return merged;
}

std::vector<ArenaRewardViewState>
ArenaRewardMapper::CreateRewardViewStateList(const std::vector<PrizeResource>& prizes) const {
    std::vector<ArenaRewardViewState> tiles;
    for (const ArenaReward& reward : CreateMergedRewardList(prizes)) {
        // Empty for a reward type without a tile, which a prize's fallback can still bring in.
        if (const auto tile = CreateRewardViewState(reward)) {
            tiles.push_back(*tile);
        } else {
            Log::RecordException(
                Format("View state for reward {0} not created successfully", EnumName(reward.RewardType)));
        }
    }
    return tiles;
}

bool ArenaRewardMapper::IsExistingAvatar(const QString& id) const {
    return std::ranges::count(_avatars.GetAll(), id.toInt(), &Avatar::Id) > 0;
}

std::optional<ArenaRewardViewState>
ArenaRewardMapper::CreateRewardViewState(const ArenaReward& reward) const {
    using Kind = ArenaRewardViewState::RewardKind;
    const QString amount = QString::number(reward.RewardAmount);
    switch (reward.RewardType) {
    case ResourceType::Gold:
        return {{Kind::Gold, "gold_pile", amount, true}};
    case ResourceType::Energy:
        return {{Kind::Energy, "energy_pile", amount, true}};
    case ResourceType::Avatar:
        // The text and its visibility keep their defaults: an avatar shows no amount.
        return {{Kind::Avatar, _avatars.ProvideAvatarSprite(reward.RewardId.toInt()).toString()}};
    default:
        Log::RecordException(Format("Missing icon for reward type {0}", EnumName(reward.RewardType)));
        Log::RecordException(Format("No reward text found for reward type {0}", EnumName(reward.RewardType)));
        ReportUnsupported(reward.RewardType);
        return std::nullopt;
    }
}

// Picks the caption by its id and fills in the ranks. Example: RankFromTo with ranks 4 to 10
// localizes "rank_from_to" with 4 and 10, while Top uses the upper rank alone. None is a valid
// choice and gives an empty name without a report; an unknown id gives an empty name too, but is
// reported.
QString ProvideRewardGroupName(const PrizeGroup& group, const LocalizationManager& texts) {
    namespace Caption = Online::PrizeCaption;
    switch (group.PresentationCaptionId) {
    case Caption::None:
        return {};
    case Caption::Winner:
        return texts.Localize("winner");
    case Caption::Top:
        return texts.Localize("top_x", group.ConditionRankTo);
    case Caption::RankFromTo:
        return texts.Localize("rank_from_to", group.ConditionRankFrom, group.ConditionRankTo);
    case Caption::Participation:
        return texts.Localize("participation_award");
    default:
        Log::RecordException(Format("Unsupported presentation caption ID {0}", group.PresentationCaptionId));
        return {};
    }
}

QString ProvideRewardGroupChestIcon(const QString& groupId) {
    // Built on the first call and only read after that.
    static const QMap<QString, QString> chests = {{Online::PrizeGroupId::BoxA, "arena/chest_violet"},
                                                  {Online::PrizeGroupId::BoxB, "arena/chest_red"},
                                                  {Online::PrizeGroupId::BoxC, "arena/chest_brown"}};
    if (!chests.contains(groupId)) {
        Log::RecordException(Format("Missing icon for reward group {0}", groupId));
    }
    // For an unknown group, value() returns an empty string, so the caller gets no icon rather
    // than an exception.
    return chests.value(groupId);
}

} // namespace Chess::Arena
