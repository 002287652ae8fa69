/*
 * Ends one lifetime and starts another, creating the observers' context object on first use.
 */
#include "runtime/lifetime.h"

namespace Chess {

void LifetimeOwner::RenewLifetime() {
    _observerContext.reset();
    // The fresh source is in place before the old one stops, so stop callbacks already see the new
    // lifetime.
    std::exchange(_lifetime, {}).request_stop();
}

QObject* LifetimeOwner::ObserverContext() {
    if (!_observerContext) {
        _observerContext = std::make_unique<QObject>();
    }
    return _observerContext.get();
}

} // namespace Chess
