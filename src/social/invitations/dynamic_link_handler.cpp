/*
 * Makes short invitation links and passes incoming links to a single listener. Links from the
 * platform's signal and the link that launched the game both go through HandleDynamicLinkReceived,
 * which remembers the latest one, and Deliver, which hands it over once. If nobody listens, the
 * link stays pending until TryHandleDynamicLink sets a listener.
 */
#include "social/invitations/dynamic_link_handler.h"

#include "core/config/app_config.h"
#include "core/config/game_remote_config.h"

namespace Chess::Social {

namespace {

constexpr auto InviteFriendUrl = "https://www.chess.example/game?user_id=";
/// The same in both stores, as is the game's page.
constexpr auto ApplicationId = "example.chess.game";

} // namespace

DynamicLinkHandler::DynamicLinkHandler(DynamicLinks& links, const GameRemoteConfig& remoteConfig,
                                       const AppConfig& appConfig)
    : _links(links), _remoteConfig(remoteConfig), _appConfig(appConfig) {
    Observe(links, &DynamicLinks::LinkReceived,
            [this](const QUrl& link) { HandleDynamicLinkReceived(link); });
}

Task<ShortLink> DynamicLinkHandler::CreateFriendInvitationLinkAsync(QString userId) {
    // An id of spaces alone is refused like an empty one. The exception surfaces where the task is
    // awaited.
    if (userId.trimmed().isEmpty()) {
        throw std::invalid_argument("Create invitation link - UserID cannot be null or empty");
    }
    const QUrl storePage(_appConfig.StorePageUrl);
    // The id is percent-encoded so that it stays one query value: "a&b" becomes "a%26b" rather
    // than starting a new parameter.
    co_return co_await _links.GetShortLinkAsync({
        .DeepLink = QUrl::fromEncoded(InviteFriendUrl + QUrl::toPercentEncoding(userId)),
        .DomainUriPrefix = _appConfig.InvitationLinkUriPrefix,
        .Android = {ApplicationId, storePage,
                    QString::number(_remoteConfig.GetSupportedMinApiClientBundleVersion())},
        .Ios = {ApplicationId, storePage, _remoteConfig.GetSupportedMinApiClientVersion()},
    });
}

Task<std::optional<QUrl>> DynamicLinkHandler::TryHandleDynamicLinkAsync(std::stop_token token) {
    const Completion<std::optional<QUrl>> first;
    // The listener is set before the launch link is requested, so either source can complete the
    // wait. The copies of first share one result, and the earliest one set wins.
    TryHandleDynamicLink([first](const QUrl& link) { first.TrySetResult(link); });
    Forget(TakeLaunchLink(first));
    return first.Wait(std::move(token));
}

void DynamicLinkHandler::TryHandleDynamicLink(Listener listener) {
    _listener = std::move(listener);
    Deliver();
}

Task<> DynamicLinkHandler::TakeLaunchLink(Completion<std::optional<QUrl>> first) {
    if (const std::optional<QUrl> link = co_await _links.TakeLaunchLinkAsync()) {
        HandleDynamicLinkReceived(*link);
    }
    // Has no effect if the listener has already completed the wait; otherwise it ends the wait
    // with no link.
    first.TrySetResult(std::nullopt);
}

void DynamicLinkHandler::HandleDynamicLinkReceived(const QUrl& link) {
    // Only neighbouring repeats are dropped: of A, A, B, A the second A is ignored and the last is
    // delivered. A newer link replaces one still pending.
    if (std::exchange(_currentUrl, link) != link) {
        _isCurrentDelivered = false;
        Deliver();
    }
}

// The flag is changed only when there is a listener, so an undelivered link stays pending. It is
// set before the call, so a nested Deliver can't hand over the same link twice.
void DynamicLinkHandler::Deliver() {
    // A copy, since the listener may dispose of itself.
    if (const Listener listener = _listener; listener && !std::exchange(_isCurrentDelivered, true)) {
        listener(_currentUrl);
    }
}

} // namespace Chess::Social
