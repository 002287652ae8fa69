#include "account/users/rating.h"

namespace Chess::Accounts {

using Online::RatingDto;

void BaseRating::UpdateFromApiResponse(const std::vector<RatingDto>& ratings, RatingRefresh refresh) {
    _needRefresh = refresh == RatingRefresh::AutoRefresh ? _needRefresh || ratings.empty()
                                                         : refresh == RatingRefresh::ForceRefresh;
    const auto scoreOf = [&](const QString& id) {
        const auto found = std::ranges::find(ratings, id, &RatingDto::RatingId);
        return found == ratings.end() ? std::nullopt : std::optional(found->Score);
    };
    if (!ratings.empty()) {
        Take(scoreOf(RatingDto::Elo), scoreOf(RatingDto::Xp));
    }
}

} // namespace Chess::Accounts
