#pragma once

#include "runtime/task.h"

#include <optional>

namespace Chess {

/// The identity service refused a request, or couldn't be reached.
class IdentityException : public std::runtime_error {
public:
    /// The error code when the service could not be reached.
    static constexpr int NetworkRequestFailed = 19;

    explicit IdentityException(const QString& message, int errorCode = 0)
        : std::runtime_error(message.toStdString()), ErrorCode(errorCode) {}

    int ErrorCode;
};

struct IdentityUser {
    QString UserId;

    bool IsValid() const { return !UserId.isEmpty(); }
    bool operator==(const IdentityUser&) const = default;
};

/// Who the player is to the servers. A sign-in outlasts the run, and is known from the start of the next.
class Identity : public QObject {
    Q_OBJECT

public:
    virtual std::optional<IdentityUser> CurrentUser() const = 0;

    /// These raise `IdentityException`.
    virtual Task<> SignInAnonymouslyAsync() = 0;
    virtual Task<> SignInWithCustomTokenAsync(QString token) = 0;
    virtual Task<QString> GetIdTokenAsync(bool forceRefresh) = 0;
    virtual void SignOut() = 0;

signals:
    /// The current user has changed.
    void StateChanged();
};

} // namespace Chess
