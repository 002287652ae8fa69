#pragma once

#include "backend/backend_thread.h"
#include "core/config/app_config.h"
#include "platform/backend_link/backend_link.h"

namespace Chess {

/// The backend of this run: the one at the given address, else the configured one, else the game's own.
class ChosenBackend {
public:
    /// Points the configuration at it, starting the game's own with the given options if need be.
    /// Raises, with a line fit for the player, if that fails or the address is not fit for tokens.
    ChosenBackend(const QUrl& address, AppConfig& config, Backend::Options ownOptions);

    /// Brings the game's own backend to the moment that the game's clock has skipped to.
    void KeepUpWith(UtcTime gameTime);

    const BackendAddress& Address() const { return _address; }
    /// Null unless the game runs its own.
    Backend::BackendThread* Own() const { return _own.get(); }

private:
    std::unique_ptr<Backend::BackendThread> _own;
    BackendAddress _address;
};

} // namespace Chess
