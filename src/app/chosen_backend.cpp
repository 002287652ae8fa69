/*
 * Settles which backend this run talks to and makes the configuration agree with it. A given
 * address wins over a configured one, and without either the game starts its own. Addresses from
 * outside are checked before they are used.
 */
#include "app/chosen_backend.h"

#include "online/client/transport/url.h"
#include "runtime/format.h"

namespace Chess {
namespace {

int PortOf(const QUrl& url) {
    constexpr int HttpPort = 80;
    constexpr int HttpsPort = 443;
    return url.port(url.scheme() == "https" ? HttpsPort : HttpPort);
}

BackendAddress OutsideBackend(const QUrl& url) {
    if (!url.scheme().startsWith("http") || url.host().isEmpty() || !Online::IsSafeForSecrets(url)) {
        throw std::runtime_error(
            "The backend's address must start with https://, or with http:// on this computer");
    }
    return {url, Format("{}-{}", url.host(), PortOf(url))};
}

/// The local backend is the REST API and the game server in one.
void PointBothServersAt(const QUrl& url, AppConfig& config) {
    config.ApiBaseUrl = url.toString(QUrl::StripTrailingSlash);
    config.StagingServer.Url = config.ProductionServer.Url = url.host();
    config.GameServerPort = PortOf(url);
    config.GameServerScheme = url.scheme();
}

} // namespace

ChosenBackend::ChosenBackend(const QUrl& address, AppConfig& config, Backend::Options ownOptions) {
    if (!address.isEmpty()) {
        _address = OutsideBackend(address);
        PointBothServersAt(_address.Url, config);
    } else if (!config.ApiBaseUrl.isEmpty()) {
        // The server settings stay as configured here, unlike in the other two branches.
        _address = OutsideBackend(config.ApiBaseUrl);
    } else {
        // The key must be set before the options are moved into the thread.
        ownOptions.ServerKey =
            (config.IsDevelopmentMode ? config.StagingServer : config.ProductionServer).Key;
        _own = std::make_unique<Backend::BackendThread>(std::move(ownOptions));
        _address.Url = _own->Url();
        PointBothServersAt(_address.Url, config);
    }
}

// Does nothing for an outside backend, whose time the game can't move.
void ChosenBackend::KeepUpWith(UtcTime gameTime) {
    if (_own) {
        _own->AdvanceTo(gameTime);
    }
}

} // namespace Chess
