// From the prizes that the server names to what the player gets and sees. A code that this version doesn't
// know never fails: it is reported, and gives nothing.
#pragma once

#include "tournaments/arena/model/arena_tournament_data.h"
#include "ui/framework/view/view_value.h"

namespace Chess {
class AvatarProvider;
class LocalizationManager;
} // namespace Chess

namespace Chess::Arena {

struct ArenaReward {
    ResourceType RewardType = ResourceType::None;
    /// For an avatar, its id.
    QString RewardId;
    int RewardAmount = 0;

    bool operator==(const ArenaReward&) const = default;
};

/// One tile.
struct ArenaRewardViewState {
    enum class RewardKind { Gold, Energy, Avatar, Chest };

    RewardKind Kind = RewardKind::Gold;
    QString RewardIcon;
    QString RewardText;
    bool IsRewardTextVisible = false;

    VIEW_FIELDS(Kind, RewardIcon, RewardText, IsRewardTextVisible)
};

class ArenaRewardMapper {
public:
    explicit ArenaRewardMapper(AvatarProvider& avatars) : _avatars(avatars) {}

    /// An avatar that the player owns, or that the game lacks, becomes its fallback.
    std::optional<ArenaReward> CreateArenaReward(const PrizeResource& prize) const;
    /// Rewards of the same type and id are added up, in the place of the first.
    std::vector<ArenaReward> CreateMergedRewardList(const std::vector<PrizeResource>& prizes) const;
    std::vector<ArenaRewardViewState>
    CreateRewardViewStateList(const std::vector<PrizeResource>& prizes) const;
    bool IsExistingAvatar(const QString& id) const;

private:
    std::optional<ArenaRewardViewState> CreateRewardViewState(const ArenaReward& reward) const;

    AvatarProvider& _avatars;
};

QString ProvideRewardGroupName(const PrizeGroup& group, const LocalizationManager& texts);
QString ProvideRewardGroupChestIcon(const QString& groupId);

} // namespace Chess::Arena
