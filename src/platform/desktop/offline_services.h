/*
 * Each class gives fixed answers without a network call: remote configuration reports itself
 * unusable and has no values, sign-ins and id tokens fail, and the push token is empty. Only the
 * dynamic links keep state, the launch link, which is given up on the first request.
 */
#pragma once

// The hosted services as they answer when no server stands behind them.

#include "platform/dynamic_links.h"
#include "platform/identity.h"
#include "platform/push_messaging.h"
#include "platform/remote_config_source.h"

namespace Chess {

class OfflineRemoteConfigSource : public RemoteConfigSource {
public:
    Task<bool> CheckDependenciesAsync() override { co_return false; }
    Task<> SetFetchSettingsAsync(Duration, Duration) override { co_return; }
    Task<> FetchAsync(Duration) override { co_return; }
    Task<bool> ActivateAsync() override { co_return false; }
    QString GetValue(const QString&) const override { return {}; }
};

class OfflineIdentity : public Identity {
public:
    std::optional<IdentityUser> CurrentUser() const override { return std::nullopt; }
    Task<> SignInAnonymouslyAsync() override { return Refuse<void>(); }
    Task<> SignInWithCustomTokenAsync(QString) override { return Refuse<void>(); }
    Task<QString> GetIdTokenAsync(bool) override { return Refuse<QString>(); }
    void SignOut() override {}

private:
    template <class T>
    static Task<T> Refuse() {
        // Makes this a coroutine, so the exception travels in the task; without it the throw would
        // leave the call itself.
        co_await CompletedTask();
        // The error code stays 0, so this doesn't read as NetworkRequestFailed, which is 19.
        throw IdentityException("No identity service is configured");
    }
};

class OfflinePushMessaging : public PushMessaging {
public:
    Task<QString> GetTokenAsync() override { co_return QString(); }
};

/// Links stay as long as they are.
class OfflineDynamicLinks : public DynamicLinks {
public:
    explicit OfflineDynamicLinks(QUrl launchLink = {}) : _launchLink(std::move(launchLink)) {}

    Task<ShortLink> GetShortLinkAsync(ShortLinkRequest request) override {
        co_return ShortLink{request.DeepLink};
    }
    Task<std::optional<QUrl>> TakeLaunchLinkAsync() override {
        // The exchange empties the member, so a second call answers nullopt.
        co_return _launchLink.isEmpty() ? std::nullopt : std::optional(std::exchange(_launchLink, {}));
    }

private:
    QUrl _launchLink;
};

} // namespace Chess
