/*
 * Answers for a player's rating, highlights and golden frame, and asks the repository for a record
 * when forced or when the data is marked out of date. The getters don't use what the awaited call
 * returns; they answer from the user's own members, which `UpdateFromApiResponse` changes.
 */
#include "account/users/user.h"

#include "account/users/user_repository.h"
#include "core/log/bool_text.h"
#include "core/log/log.h"

namespace Chess::Accounts {
namespace {

constexpr auto Prefix = "User";

/// Logged under the asking user's own type, so the account's requests read as its own.
bool ShouldFetch(const User* user, const char* what, bool forceRefresh, bool needRefresh) {
    if (forceRefresh || needRefresh) {
        Log::Info(Format("Requesting {0} for user {1} due to forceRefresh = {2} || NeedRefresh = {3}", what,
                         user->Fruid(), BoolText(forceRefresh), BoolText(needRefresh)),
                  user);
    }
    return forceRefresh || needRefresh;
}

} // namespace

User::User(UserRepository& repository) : _rating(std::make_unique<RemoteRating>()), _repository(repository) {}

// `_built` starts true because stored data is already there, so even the first server record has
// its changes to the highlights logged.
User::User(UserRepository& repository, IProfileStore& profile, IHighlightsStore& highlights,
           std::unique_ptr<BaseRating> rating)
    : Profile(profile), _rating(std::move(rating)), _highlights(highlights), _repository(repository),
      _built(true) {}

bool User::HasGoldenFrame() const {
    // Compared with the clock at every call, so the frame runs out without a new record. It still
    // counts during the second of `ExpiresAt`.
    return _goldenFrame.IsValid(_repository._clock.UtcNow());
}

Task<RatingScores> User::Rating(bool forceRefresh, std::stop_token token) {
    if (ShouldFetch(this, "ratings", forceRefresh, _rating->NeedRefresh())) {
        co_await _repository.GetByFruid(_fruid, {.ForceRefresh = true, .IncludeRatings = true}, token);
    }
    co_return _rating->Scores();
}

Task<Highlights*> User::Highlights(bool forceRefresh, std::stop_token token) {
    if (ShouldFetch(this, "highlights", forceRefresh, _highlights.NeedRefresh())) {
        co_await _repository.GetByFruid(_fruid, {.ForceRefresh = true, .IncludeHighlights = true}, token);
    }
    // Points into this user, so it is valid only while the user lives.
    co_return &_highlights;
}

Task<> User::Refresh() {
    Log::Info("Force refresh user data", Prefix);
    co_await _repository.GetByFruid(
        _fruid, {.ForceRefresh = true, .IncludeRatings = true, .IncludeHighlights = true});
}

void User::Invalidate() {
    _rating->Invalidate();
    _highlights.Invalidate();
}

void User::UpdateFromApiResponse(const Online::UserDto& record, RatingRefresh refresh) {
    const Online::UserProfileDto& data = record.Data;
    // A record without this part still updates the profile and the golden frame, and under
    // `AutoRefresh` it marks the rating as out of date.
    const auto included = record.Included.value_or(Online::UserIncludedDto());
    if (!data.NakamaId.isEmpty()) {
        _nakamaId = data.NakamaId;
    }
    Profile.UpdateFromData(data.Name, data.CountryCode, data.AvatarId, data.Vip);
    // The record a user is built from makes its highlights; only later records change them.
    _highlights.UpdateFromApiResponse(included.Highlights, !_built);
    // Set only after the highlights have been given the old value.
    _built = true;
    _rating->UpdateFromApiResponse(included.Ratings, refresh);
    // Replaced by every record: one without a frame gives an `ExpiresAt` of 0, which ends a frame
    // held until then.
    _goldenFrame = GoldenFrame::From(data.GoldenFrame);
}

} // namespace Chess::Accounts
