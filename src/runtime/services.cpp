/*
 * Keeps a factory per type and makes each service on first request. A factory may ask for further
 * services, so resolving recurses, and instances are stored in the order they were finished.
 * Destruction runs that order backwards.
 */
#include "runtime/services.h"

#include "runtime/thread_queue.h"

#include <QScopeGuard>

#include <stdexcept>
#include <string>

namespace Chess {

Services::Services() {
    AddExisting(*this);
}

Services::~Services() {
    while (!_instances.empty()) {
        // With `Wallet(Storage&)`, `Storage` is stored first and `Wallet` second, so `Wallet` goes
        // first while its reference is still valid.
        _instances.pop_back();
    }
    // Lets the coroutines that the services left behind unwind.
    ThreadQueue::Current()->Drain();
}

void Services::CreateAll() {
    // Goes by index, since a factory may declare more services and reallocate the list.
    for (std::size_t i = 0; i < _declarationOrder.size(); ++i) {
        Resolve(_declarationOrder[i]);
    }
}

void Services::Declare(Key key, Maker maker) {
    const auto [entry, isNew] = _entries.try_emplace(key);
    if (entry->second.Instance) {
        throw std::logic_error(std::string("Service is already in use: ") + *key);
    }
    if (isNew) {
        _declarationOrder.push_back(key);
    }
    entry->second.Create = std::move(maker);
}

void* Services::Resolve(Key key) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) {
        throw std::logic_error(std::string("Service is not declared: ") + *key);
    }
    Entry& entry = found->second;
    if (!entry.Instance) {
        if (std::exchange(entry.IsBeingMade, true)) {
            throw std::logic_error(std::string("Service depends on itself: ") + *key);
        }
        // Also clears the mark when the factory throws, so a later request tries again instead of
        // reporting a cycle.
        const auto done = qScopeGuard([&] { entry.IsBeingMade = false; });
        auto instance = entry.Create(*this);
        entry.Instance = _instances.emplace_back(std::move(instance)).get();
    }
    return entry.Instance;
}

} // namespace Chess
