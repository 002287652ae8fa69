#pragma once

#include "online/client/account_link.h"
#include "platform/identity.h"

namespace Chess::Testing {

/// The least of an account that the online layer works with, for tests that don't need the real one.
class TestAccount : public Online::IOnlineAccount, public LifetimeOwner {
public:
    TestAccount(Online::AccountLink& link, Identity& identity) : _link(link), _identity(identity) {
        link.Attach(this);
    }
    ~TestAccount() override { _link.Attach(nullptr); }

    void Complete() {
        _isCompleted = true;
        _link.NotifyCompleted();
    }

    bool IsCompleted() const override { return _isCompleted; }
    QString Fruid() const override { return _identity.CurrentUser().value_or(IdentityUser()).UserId; }

    Task<std::optional<QString>> GetFirebaseAuthToken() override {
        try {
            co_return ForcedToken ? *ForcedToken : co_await _identity.GetIdTokenAsync(false);
        } catch (const IdentityException&) {
            co_return std::nullopt;
        }
    }

    /// Given out in place of the identity's token.
    std::optional<QString> ForcedToken;

private:
    Online::AccountLink& _link;
    Identity& _identity;
    bool _isCompleted = false;
};

} // namespace Chess::Testing
