#pragma once

#include "account/users/golden_frame.h"
#include "account/users/highlights.h"
#include "account/users/profile.h"
#include "account/users/rating.h"

namespace Chess::Accounts {

class UserRepository;

/// Base of the extra data that a kind of user takes in `UserRepository::FromRawData`.
struct UserAdditionalData {
    virtual ~UserAdditionalData() = default;
};

/// Any player whom the game shows. Get one from `UserRepository`, and hold the pointer while awaiting it.
class User : public LifetimeOwner {
public:
    explicit User(UserRepository& repository);
    virtual ~User() = default;

    /// The user id at the identity service and the REST API.
    const QString& Fruid() const { return _fruid; }
    /// The user id at the game server; empty while unknown.
    const QString& NakamaId() const { return _nakamaId; }
    bool HasGoldenFrame() const;

    /// These fetch only when forced or out of date, and answer what is already known if that fails.
    Task<RatingScores> Rating(bool forceRefresh = false, std::stop_token token = {});
    Task<Accounts::Highlights*> Highlights(bool forceRefresh = false, std::stop_token token = {});
    /// Fetches the profile, the rating and the highlights.
    Task<> Refresh();
    /// Marks the rating and the highlights as out of date.
    void Invalidate();

    /// Takes a server's record in place. `Fruid` never changes, and an absent `NakamaId` keeps the old one.
    void UpdateFromApiResponse(const Online::UserDto& record,
                               RatingRefresh refresh = RatingRefresh::AutoRefresh);

    Accounts::Profile Profile;

protected:
    /// For the signed-in player, whose data is stored.
    User(UserRepository& repository, IProfileStore& profile, IHighlightsStore& highlights,
         std::unique_ptr<BaseRating> rating);

    virtual void ProcessAdditionalData(const UserAdditionalData&) {}

    QString _fruid;
    QString _nakamaId;
    GoldenFrame _goldenFrame;
    std::unique_ptr<BaseRating> _rating;
    Accounts::Highlights _highlights;

private:
    friend class UserRepository;

    UserRepository& _repository;
    bool _built = false;
};

using UserPtr = std::shared_ptr<User>;

} // namespace Chess::Accounts
