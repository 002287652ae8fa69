#include "backend/users/profiles.h"

namespace Chess::Backend {
namespace {

constexpr qsizetype MaxNameLength = 64;
constexpr qsizetype MaxCountryCodeLength = 8;
constexpr qsizetype MaxRoomIdLength = 20;
constexpr qsizetype MaxIdsPerRequest = 200;

Online::UserDto Describe(const User& user, const Request& request) {
    const QStringList wanted = request.Query("include").split(',', Qt::SkipEmptyParts);
    Online::UserIncludedDto included;
    if (wanted.contains("highlights")) {
        included.Highlights = user.Highlights;
    }
    if (wanted.contains("ratings")) {
        auto& ratings = included.Ratings.emplace();
        if (user.Elo) {
            ratings.push_back({*user.Elo, Online::RatingDto::Elo});
        }
        ratings.push_back({user.Xp, Online::RatingDto::Xp});
    }
    return {user.ToProfile(), wanted.isEmpty() ? std::nullopt : std::optional(included)};
}

template <class T>
void TakeIfPresent(std::optional<T>& stored, const std::optional<T>& sent) {
    if (sent) {
        stored = sent;
    }
}

} // namespace

Profiles::Profiles(RestApi& api, Users& users) : _users(users) {
    api.AddForIdentity(Method::Post, "/users/{me}", std::bind_front(&Profiles::Register, this));
    api.AddForIdentity(Method::Delete, "/users/{me}", [this](const QString& id, const Request&) {
        _users.Delete(id);
        return Envelope();
    });
    api.Add(Method::Put, "/users/{me}",
            [this](const User& caller, const Request& request) { return Change(caller.Id, request); });
    api.Add(Method::Put, "/users/{me}/highlights", [this](const User& caller, const Request& request) {
        SetHighlights(caller.Id, request);
        return Envelope();
    });
    api.Add(Method::Get, "/users/{id}", [this](const User&, const Request& request) {
        return Json(Describe(_users.Get(request.Path("id")), request));
    });
    api.Add(Method::Get, "/users", [this](const User&, const Request& request) { return List(request); });
}

Json Profiles::Register(const QString& id, const Request& request) {
    // The request's transaction takes the new user back if the profile is refused.
    if (!_users.Find(id)) {
        _users.Create({.Id = id});
    }
    return Change(id, request);
}

Json Profiles::Change(const QString& id, const Request& request) {
    const auto profile = request.Body().get<Online::UserProfileBody>();
    Require(!profile.Name.isEmpty(), "The name is missing.");
    Require(profile.AvatarId >= 0, "The avatar id is negative.");
    RequireShowable(profile.Name);
    _users.Update(id, [&](User& user) {
        user.Name = Limited(profile.Name, MaxNameLength);
        user.AvatarId = profile.AvatarId;
        user.CountryCode = Limited(profile.CountryCode, MaxCountryCodeLength);
    });
    return Envelope(_users.Get(id).ToProfile());
}

Json Profiles::List(const Request& request) const {
    const QStringList ids = request.Query("ids").split(',', Qt::SkipEmptyParts);
    Require(ids.size() <= MaxIdsPerRequest, "Too many ids.");
    Online::UsersDto found;
    for (const QString& id : ids) {
        if (const std::optional<User> user = _users.Find(id)) {
            found.Entries.push_back(Describe(*user, request));
        }
    }
    return Envelope(found);
}

void Profiles::SetHighlights(const QString& id, const Request& request) {
    const auto sent = request.Body().at("data").get<Online::HighlightsDto>();
    if (sent.Online && sent.Online->RoomWithMostWins && sent.Online->RoomWithMostWins->Id) {
        Limited(*sent.Online->RoomWithMostWins->Id, MaxRoomIdLength);
    }
    _users.Update(id, [&](User& user) {
        TakeIfPresent(user.Highlights.HighestReachedCpuLevel, sent.HighestReachedCpuLevel);
        TakeIfPresent(user.Highlights.ChallengesProgress, sent.ChallengesProgress);
        TakeIfPresent(user.Highlights.Online, sent.Online);
    });
}

} // namespace Chess::Backend
