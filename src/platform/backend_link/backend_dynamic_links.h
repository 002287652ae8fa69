#pragma once

#include "platform/backend_link/backend_link.h"
#include "platform/dynamic_links.h"
#include "platform/identity.h"

namespace Chess {

/// Short links kept by the backend: the request's prefix, then a code. A link with a query is taken to be a
/// deep link already. One that the backend can't resolve does nothing.
class BackendDynamicLinks : public DynamicLinks, public LifetimeOwner {
public:
    BackendDynamicLinks(QUrl launchLink, BackendLink& link, Identity& identity);

    Task<ShortLink> GetShortLinkAsync(ShortLinkRequest request) override;
    Task<std::optional<QUrl>> TakeLaunchLinkAsync() override;

    /// Takes a link that was opened while the game runs, and raises `LinkReceived` for it.
    Task<> Open(QUrl link);

private:
    Task<std::optional<QUrl>> Resolve(QUrl link);

    BackendLink& _link;
    Identity& _identity;
    /// Resolved from the start, since whoever asks for it waits only a moment.
    Task<std::optional<QUrl>> _launchLink;
};

} // namespace Chess
