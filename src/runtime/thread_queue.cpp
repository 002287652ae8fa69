/*
 * Gives each thread a queue that others can post to. Posting stores an action and sends the
 * thread's waker object an event, which drains the queue there.
 */
#include "runtime/thread_queue.h"

#include "runtime/errors.h"

namespace Chess {

/// Ties a queue to its thread for as long as the thread runs.
struct ThreadQueue::Anchor {
    std::shared_ptr<ThreadQueue> Queue = std::make_shared<ThreadQueue>();
    // Declared after the queue so that it is destroyed first, taking along pending events that
    // hold a raw queue pointer.
    QObject Waker;

    Anchor() { Queue->_waker = &Waker; }
    ~Anchor() {
        const std::lock_guard lock(Queue->_mutex);
        Queue->_waker = nullptr;
    }
};

std::shared_ptr<ThreadQueue> ThreadQueue::Current() {
    thread_local Anchor anchor;
    return anchor.Queue;
}

void ThreadQueue::Post(std::function<void()> action) {
    const std::lock_guard lock(_mutex);
    if (_waker) {
        _actions.push_back(std::move(action));
        // One event is sent per action, but the first drains them all; later ones may find
        // nothing.
        QMetaObject::invokeMethod(_waker, [this] { Drain(); }, Qt::QueuedConnection);
    }
}

void ThreadQueue::Drain() {
    for (;;) {
        std::unique_lock lock(_mutex);
        if (_actions.empty()) {
            return;
        }
        const auto action = std::move(_actions.front());
        _actions.pop_front();
        // Released before the action runs, because the action may post and the mutex isn't
        // recursive.
        lock.unlock();
        CallAndReport(action);
    }
}

} // namespace Chess
