#pragma once

#include "platform/dynamic_links.h"
#include "runtime/completion.h"
#include "runtime/lifetime.h"

namespace Chess {
struct AppConfig;
class GameRemoteConfig;
} // namespace Chess

namespace Chess::Social {

/// Makes invitation links, and receives the links that open the game. A link that equals the one before it
/// is ignored; one that comes while nobody listens waits for the next listener.
class DynamicLinkHandler : public LifetimeOwner {
public:
    using Listener = std::function<void(const QUrl&)>;

    DynamicLinkHandler(DynamicLinks& links, const GameRemoteConfig& remoteConfig, const AppConfig& appConfig);

    /// Takes the inviting player's id at the game server.
    Task<ShortLink> CreateFriendInvitationLinkAsync(QString userId);

    /// The link that the game was started with, if any.
    Task<std::optional<QUrl>> TryHandleDynamicLinkAsync(std::stop_token token);
    /// Hands every link to this listener, until `Dispose`.
    void TryHandleDynamicLink(Listener listener);
    void Dispose() { _listener = {}; }

private:
    Task<> TakeLaunchLink(Completion<std::optional<QUrl>> first);
    void HandleDynamicLinkReceived(const QUrl& link);
    void Deliver();

    DynamicLinks& _links;
    const GameRemoteConfig& _remoteConfig;
    const AppConfig& _appConfig;
    Listener _listener;
    QUrl _currentUrl;
    bool _isCurrentDelivered = true;
};

} // namespace Chess::Social
