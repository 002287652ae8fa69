#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace Chess {

/// Work waiting for the next turn of one thread's event loop.
class ThreadQueue {
public:
    /// The calling thread's queue. Keep it to post back to this thread from another.
    static std::shared_ptr<ThreadQueue> Current();

    /// Queues an action, from any thread. Once the queue's thread has ended, it is dropped.
    void Post(std::function<void()> action);

    /// Runs what is queued, and what that queues, now. Only on the queue's own thread.
    void Drain();

private:
    struct Anchor;

    std::mutex _mutex;
    std::deque<std::function<void()>> _actions;
    QObject* _waker = nullptr;
};

} // namespace Chess
