#pragma once

#include <QObject>

#include <memory>
#include <stop_token>

namespace Chess {

/// Base of every object that has coroutines as member functions.
///
/// When the object is destroyed, or renews its lifetime, its suspended coroutines never run another
/// statement: they unwind past every `catch (const std::exception&)`, and whoever awaits them sees a
/// cancellation. Only `catch (...)` and the destructors of locals still run, so don't write the former
/// around a `co_await`, and use `Finally` for the latter.
class LifetimeOwner {
public:
    LifetimeOwner(const LifetimeOwner&) = delete;
    LifetimeOwner& operator=(const LifetimeOwner&) = delete;

    /// Stops when the current lifetime ends. Pass it on, so that the awaited work is given up too.
    std::stop_token Lifetime() const { return _lifetime.get_token(); }

protected:
    LifetimeOwner() = default;
    ~LifetimeOwner() { _lifetime.request_stop(); }

    /// Abandons all running coroutines and observations, as destruction would, and starts afresh.
    void RenewLifetime();

    /// Connects a signal until the current lifetime ends.
    template <class Sender, class Signal, class Handler>
    QMetaObject::Connection Observe(const Sender& sender, Signal signal, Handler handler) {
        return QObject::connect(&sender, signal, ObserverContext(), std::move(handler));
    }

    /// Runs the action when the returned value leaves its scope, unless the lifetime has ended by then.
    template <class Action>
    [[nodiscard]] auto Finally(Action action) const {
        struct Guard {
            std::stop_token Owner;
            Action Run;
            ~Guard() {
                if (!Owner.stop_requested()) {
                    Run();
                }
            }
        };
        return Guard{Lifetime(), std::move(action)};
    }

private:
    QObject* ObserverContext();

    std::stop_source _lifetime;
    std::unique_ptr<QObject> _observerContext;
};

} // namespace Chess
