#pragma once

#include "platform/backend_link/backend_link.h"
#include "platform/identity.h"
#include "runtime/clock.h"

namespace Chess {

/// The identity that the backend grants. The user and its refresh token are kept in the data folder.
/// A backend that no longer knows them signs the user out.
class BackendIdentity : public Identity, public LifetimeOwner {
public:
    BackendIdentity(BackendLink& link, Clock& clock);

    std::optional<IdentityUser> CurrentUser() const override;
    Task<> SignInAnonymouslyAsync() override;
    Task<> SignInWithCustomTokenAsync(QString token) override;
    Task<QString> GetIdTokenAsync(bool forceRefresh) override;
    void SignOut() override;

private:
    struct Grant {
        QString UserId;
        QString RefreshToken;
        QString IdToken;
        UtcTime RenewAt;
    };

    Task<Grant> RequestGrant(QString path, QString token);
    Task<> Refresh();
    void Become(Grant grant);

    BackendLink& _link;
    Clock& _clock;
    Grant _grant;
};

} // namespace Chess
