#pragma once

#include "runtime/lifetime.h"

#include <functional>
#include <vector>

namespace Chess {

/// Something that happened, for whoever cares. The listener that came last is told first.
class GameEvent {
public:
    void Raise() {
        std::erase_if(_listeners, [](const Listener& listener) { return listener.Until.stop_requested(); });
        // A copy, since a response may add listeners or destroy this event.
        const auto listeners = _listeners;
        for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
            if (!listener->Until.stop_requested()) {
                listener->Response();
            }
        }
    }

    /// Listens until the token stops; usually it is the listener's `Lifetime()`.
    void RegisterListener(std::stop_token until, std::function<void()> response) {
        _listeners.push_back({std::move(until), std::move(response)});
    }

private:
    struct Listener {
        std::stop_token Until;
        std::function<void()> Response;
    };

    std::vector<Listener> _listeners;
};

} // namespace Chess
