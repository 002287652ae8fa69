#pragma once

#include "runtime/completion.h"

#include <QObject>

namespace Chess::Online {

/// What the online layer needs of the signed-in account.
class IOnlineAccount {
public:
    virtual ~IOnlineAccount() = default;

    /// True once the registration is complete. Until then nobody logs in to the game server.
    virtual bool IsCompleted() const = 0;
    /// The identity ID token, or none if it can't be had. Doesn't fail.
    virtual Task<std::optional<QString>> GetFirebaseAuthToken() = 0;
    /// The player's user id at the identity service and the REST API.
    virtual QString Fruid() const = 0;
};

/// The online layer's way to the account. The account is built on the layer, so it attaches itself later.
class AccountLink : public QObject, public LifetimeOwner {
    Q_OBJECT

public:
    /// The account attaches itself when it is made, and null when it goes.
    void Attach(IOnlineAccount* account);
    /// The account calls this when its registration has become complete.
    void NotifyCompleted() { emit Changed(); }

    bool IsCompleted() const { return _account && _account->IsCompleted(); }
    Task<> WaitUntilCompleted(std::stop_token token);
    Task<std::optional<QString>> GetFirebaseAuthToken();
    QString Fruid() const { return _account ? _account->Fruid() : QString(); }

signals:
    void Changed();

private:
    IOnlineAccount* _account = nullptr;
};

} // namespace Chess::Online
