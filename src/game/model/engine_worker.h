#pragma once

#include "engine/facade/facade.h"
#include "runtime/pool.h"

namespace Chess::Game {

/// A facade that works off the main thread, on one call at a time, in the order of asking.
///
/// Destroying the worker never waits: the running call keeps the facade alive and its result is dropped.
class EngineWorker : public LifetimeOwner {
public:
    explicit EngineWorker(Engine::Environment environment)
        : _shared(std::make_shared<Shared>(std::move(environment))) {
        _lastCall.TrySetResult();
    }

    /// `call` gets the facade, and must own all else that it touches. Its error is raised on this thread.
    template <class Call, class T = std::invoke_result_t<Call&, Engine::IFacade&>>
    Task<T> Run(Call call) {
        const Completion<> done;
        const Completion<> previous = std::exchange(_lastCall, done);
        const auto letNextRun = Finally([done] { done.TrySetResult(); });
        co_await previous.Wait(Lifetime());
        co_return co_await RunOnPool([shared = _shared, call = std::move(call)]() mutable {
            if (!shared->Facade) {
                shared->Facade.emplace(shared->Environment);
            }
            return call(*shared->Facade);
        });
    }

private:
    struct Shared {
        Engine::Environment Environment;
        std::optional<Engine::Facade> Facade;
    };

    const std::shared_ptr<Shared> _shared;
    Completion<> _lastCall;
};

} // namespace Chess::Game
