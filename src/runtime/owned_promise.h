#pragma once

// The machinery behind LifetimeOwner's promise to its coroutines. Include "runtime/task.h" instead.

#include "runtime/errors.h"
#include "runtime/lifetime.h"

#include <qcoro/qcorotask.h>

#include <coroutine>

namespace Chess::Detail {

/// Awaits a task, then lets the awaiting coroutine go on only if its owner is still there.
template <class T>
struct OwnedAwaiter {
    decltype(std::declval<const QCoro::Task<T>&>().operator co_await()) Inner;
    const std::stop_token& Owner;

    bool await_ready() const noexcept { return Inner.await_ready(); }
    void await_suspend(std::coroutine_handle<> handle) noexcept { Inner.await_suspend(handle); }
    T await_resume() {
        if (Owner.stop_requested()) {
            throw OwnerGone();
        }
        return Inner.await_resume();
    }
};

/// QCoro's promise, which is final, wrapped so that every `co_await` goes through `OwnedAwaiter`.
template <class T>
class OwnedPromiseBase {
public:
    using Inner = QCoro::Task<T>::promise_type;

    template <class... Arguments>
    explicit OwnedPromiseBase(const LifetimeOwner& owner, const Arguments&...) : _owner(owner.Lifetime()) {
        static_assert(alignof(OwnedPromiseBase) == alignof(Inner));
    }

    QCoro::Task<T> get_return_object() noexcept { return _inner.get_return_object(); }
    auto initial_suspend() const noexcept { return _inner.initial_suspend(); }
    auto final_suspend() const noexcept { return _inner.final_suspend(); }
    bool setDestroyHandle() noexcept { return _inner.setDestroyHandle(); }

    void unhandled_exception() {
        try {
            try {
                throw;
            } catch (const OwnerGone&) {
                throw OperationCanceledException();
            }
        } catch (...) {
            _inner.unhandled_exception();
        }
    }

    template <class U>
    OwnedAwaiter<U> await_transform(const QCoro::Task<U>& task) {
        return {task.operator co_await(), _owner};
    }

protected:
    // First, so that the handle QCoro derives from its address is this coroutine's.
    Inner _inner;

private:
    std::stop_token _owner;
};

template <class T>
struct OwnedPromise : OwnedPromiseBase<T> {
    using OwnedPromiseBase<T>::OwnedPromiseBase;
    void return_value(T value) { this->_inner.return_value(std::move(value)); }
};

template <>
struct OwnedPromise<void> : OwnedPromiseBase<void> {
    using OwnedPromiseBase<void>::OwnedPromiseBase;
    void return_void() {}
};

} // namespace Chess::Detail

template <class T, class Owner, class... Arguments>
    requires std::is_convertible_v<Owner*, const Chess::LifetimeOwner*>
struct std::coroutine_traits<QCoro::Task<T>, Owner&, Arguments...> {
    using promise_type = Chess::Detail::OwnedPromise<T>;
};
