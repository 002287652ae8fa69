/*
 * Picks the scores out of a server's rating list, hands them to `Take`, and decides whether
 * ratings need another fetch.
 */
#include "account/users/rating.h"

namespace Chess::Accounts {

using Online::RatingDto;

void BaseRating::UpdateFromApiResponse(const std::optional<std::vector<RatingDto>>& ratings,
                                       RatingRefresh refresh) {
    // `AutoRefresh` raises the flag for an absent or empty list and otherwise keeps it; the other
    // modes overwrite it, so `NoRefresh` clears it.
    _needRefresh = refresh == RatingRefresh::AutoRefresh ? _needRefresh || !ratings || ratings->empty()
                                                         : refresh == RatingRefresh::ForceRefresh;
    if (!ratings) {
        return;
    }
    const auto scoreOf = [&](const QString& id) {
        const auto found = std::ranges::find(*ratings, id, &RatingDto::RatingId);
        return found == ratings->end() ? std::nullopt : std::optional(found->Score);
    };
    Take(scoreOf(RatingDto::Elo), scoreOf(RatingDto::Xp));
}

} // namespace Chess::Accounts
