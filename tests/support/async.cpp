/*
 * Runs the work queued on the test's own thread, one round in Settle, and round after round in
 * RunUntil until a condition holds or real time runs out.
 */
#include "support/async.h"

#include "runtime/thread_queue.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace Chess::Testing {

void Settle() {
    QCoreApplication::processEvents();
    // Outside a running event loop processEvents leaves deferred deletions waiting, so they are
    // sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ThreadQueue::Current()->Drain();
}

bool RunUntil(const std::function<bool()>& condition, Duration machineTimeLimit) {
    const QDeadlineTimer deadline(machineTimeLimit);
    // One round runs before the first look, and the condition is looked at before the deadline, so
    // work done in the last round still counts.
    for (Settle(); !condition(); Settle()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(1);
    }
    return true;
}

} // namespace Chess::Testing
