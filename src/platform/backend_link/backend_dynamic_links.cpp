/*
 * Makes short links through the backend and turns opened ones back into deep links. The launch
 * link and links opened later both go through Resolve; the first waits in `_launchLink` until it
 * is taken, the others are raised as LinkReceived.
 */
#include "platform/backend_link/backend_dynamic_links.h"

#include <QRegularExpression>

namespace Chess {

// Resolve uses `_link`, so `_launchLink` must stay declared after it. An empty launch link has no
// file name and resolves to none without a request.
BackendDynamicLinks::BackendDynamicLinks(QUrl launchLink, BackendLink& link, Identity& identity)
    : _link(link), _identity(identity), _launchLink(Resolve(std::move(launchLink))) {}

Task<ShortLink> BackendDynamicLinks::GetShortLinkAsync(ShortLinkRequest request) {
    const QString idToken = co_await _identity.GetIdTokenAsync(false);
    const Json made =
        co_await _link.Post("/links", {{"link", request.DeepLink.toString(QUrl::FullyEncoded)}}, idToken);
    co_return ShortLink{QUrl(request.DomainUriPrefix + '/' + made.at("code").get<QString>())};
}

Task<std::optional<QUrl>> BackendDynamicLinks::TakeLaunchLinkAsync() {
    // Leaves a finished, empty task behind, so the launch link is handed out once and later
    // callers get none at once.
    return std::exchange(_launchLink, CompletedTask(std::optional<QUrl>()));
}

Task<> BackendDynamicLinks::Open(QUrl link) {
    if (const std::optional<QUrl> deepLink = co_await Resolve(link)) {
        emit LinkReceived(*deepLink);
    }
}

Task<std::optional<QUrl>> BackendDynamicLinks::Resolve(QUrl link) {
    static const QRegularExpression codePattern(QRegularExpression::anchoredPattern("[0-9A-Z]+"));
    if (link.hasQuery()) {
        co_return link;
    }
    // Only the last part of the path is looked at: a link ending in /AB12 asks for /links/AB12.
    // Anything but digits and capitals is dropped here, before it could become part of a request
    // path.
    if (!codePattern.match(link.fileName()).hasMatch()) {
        co_return std::nullopt;
    }
    try {
        co_return QUrl(TextIn(co_await _link.Get("/links/" + link.fileName()), "link"));
    } catch (const BackendLinkException&) {
        co_return std::nullopt;
    }
}

} // namespace Chess
