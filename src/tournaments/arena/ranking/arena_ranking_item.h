#pragma once

#include "tournaments/arena/ranking/arena_ranking_records.h"
#include "ui/kit/avatar/player_avatar_view_state.h"

namespace Chess {
class CountryFlags;
class Random;
} // namespace Chess

namespace Chess::Accounts {
class Account;
}

namespace Chess::Arena {

struct ArenaRankingItemViewState {
    /// Tells the rows apart while the window slides.
    QString OwnerId;
    /// Before the games begin, a mark stands in for the position, and the points have no icon.
    bool IsStatusAreaVisible = false;
    /// 0 for none.
    int Position = 0;
    Chess::PlayerAvatarViewState PlayerAvatarViewState;
    QString UsernameText;
    QString FlagIcon;
    QString CountryNameText;
    QString PointsText;
    bool IsUserRankingItem = false;

    bool operator==(const ArenaRankingItemViewState&) const = default;
    VIEW_FIELDS(OwnerId, IsStatusAreaVisible, Position, PlayerAvatarViewState, UsernameText, FlagIcon,
                CountryNameText, PointsText, IsUserRankingItem)
};

class ArenaRankingItemViewStateMapper {
public:
    ArenaRankingItemViewStateMapper(Accounts::Account& account, CountryFlags& countryFlags, Random& random)
        : _account(account), _countryFlags(countryFlags), _random(random) {}

    /// The rows of the window that starts at that rank. Before the games begin, the player's own comes first.
    std::vector<ArenaRankingItemViewState> From(const ArenaRankingRecords& records, int firstRank,
                                                bool isUpcomingTournament) const;

private:
    ArenaRankingItemViewState CreateArenaRankingItemViewState(const Online::LeaderboardRecord& record,
                                                              const Accounts::User& player,
                                                              bool isUpcomingTournament, int count) const;

    Accounts::Account& _account;
    CountryFlags& _countryFlags;
    Random& _random;
};

} // namespace Chess::Arena
