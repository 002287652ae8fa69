/*
 * Keeps one grant, `_grant`, in which an empty UserId means that nobody is signed in. Signing in
 * and out go through Become, which stores the user and refresh token and then raises StateChanged.
 * The ID token lives in memory only and is renewed on demand by GetIdTokenAsync. Failures of the
 * link reach callers as IdentityException.
 */
#include "platform/backend_link/backend_identity.h"

namespace Chess {
namespace {

constexpr auto Topic = "identity";
constexpr Duration RenewalMargin = 5min;
constexpr int HttpUnauthorized = 401;

} // namespace

BackendIdentity::BackendIdentity(BackendLink& link, Clock& clock) : _link(link), _clock(clock) {
    const Json note = _link.ReadNote(Topic);
    // RenewAt is left at the epoch, so the first GetIdTokenAsync of a run finds it past and
    // fetches an ID token with the stored refresh token.
    _grant = {.UserId = TextIn(note, "user_id"), .RefreshToken = TextIn(note, "refresh_token")};
}

std::optional<IdentityUser> BackendIdentity::CurrentUser() const {
    return _grant.UserId.isEmpty() ? std::nullopt : std::optional(IdentityUser{_grant.UserId});
}

Task<> BackendIdentity::SignInAnonymouslyAsync() {
    // A setup that was cut short after this step carries on as the same user.
    if (!CurrentUser()) {
        Become(co_await RequestGrant("/identity/anonymous", {}));
    }
}

Task<> BackendIdentity::SignInWithCustomTokenAsync(QString token) {
    Become(co_await RequestGrant("/identity/custom-token", token));
}

Task<QString> BackendIdentity::GetIdTokenAsync(bool forceRefresh) {
    if (!CurrentUser()) {
        throw IdentityException("Nobody is signed in");
    }
    if (forceRefresh || _clock.UtcNow() >= _grant.RenewAt) {
        co_await Refresh();
    }
    co_return _grant.IdToken;
}

void BackendIdentity::SignOut() {
    if (CurrentUser()) {
        Become({});
    }
}

Task<BackendIdentity::Grant> BackendIdentity::RequestGrant(QString path, QString token) {
    // Taken before the request, so time spent on the network counts against the token's life. With
    // expires_in 3600 and a request at 12:00, RenewAt is 12:55, five minutes before the end.
    const UtcTime askedAt = _clock.UtcNow();
    try {
        const Json data = co_await _link.Post(path, {{"token", token}});
        co_return Grant{.UserId = data.at("user_id").get<QString>(),
                        .RefreshToken = data.at("refresh_token").get<QString>(),
                        .IdToken = data.at("id_token").get<QString>(),
                        .RenewAt =
                            askedAt + std::chrono::seconds(data.at("expires_in").get<int>()) - RenewalMargin};
    } catch (const BackendLinkException& error) {
        // The HTTP status becomes the error code, which Refresh relies on to recognise a refusal.
        // Status 0, no answer, gets the network code instead.
        throw IdentityException(error.what(), error.HttpStatus == 0 ? IdentityException::NetworkRequestFailed
                                                                    : error.HttpStatus);
    } catch (const Json::exception&) {
        throw IdentityException("The identity service's answer is malformed");
    }
}

Task<> BackendIdentity::Refresh() {
    // Remembered because the user may sign out or change while the request is under way.
    const QString userId = _grant.UserId;
    try {
        Grant renewed = co_await RequestGrant("/identity/refresh", _grant.RefreshToken);
        // A late answer must not overwrite another user's grant. The exception passes through the
        // handler below, where the same comparison keeps the new user signed in.
        if (_grant.UserId != userId) {
            throw IdentityException("The user has changed meanwhile");
        }
        _grant = std::move(renewed);
    } catch (const IdentityException& error) {
        // Only a 401 for the user who asked ends the session. Being offline or a server error
        // keeps the user, so a later call can try again.
        if (error.ErrorCode == HttpUnauthorized && _grant.UserId == userId) {
            SignOut();
        }
        throw;
    }
}

void BackendIdentity::Become(Grant grant) {
    try {
        // Written before `_grant` changes: if the write fails, the old user stays and no signal is
        // raised. Signing out writes empty texts, which the constructor reads as nobody.
        _link.WriteNote(Topic, {{"user_id", grant.UserId}, {"refresh_token", grant.RefreshToken}});
    } catch (const std::exception& error) {
        throw IdentityException(error.what());
    }
    _grant = std::move(grant);
    emit StateChanged();
}

} // namespace Chess
