/*
 * Runs the tests within a Qt application that needs no screen, and reports errors that nobody
 * handled as test failures.
 */
#include "runtime/errors.h"
#include "runtime/thread_queue.h"

#include <QGuiApplication>
#include <QThreadPool>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The application picks its platform while it is constructed, so this has to be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    Chess::SetUnhandledErrorHandler([](const std::exception_ptr& error) {
        ADD_FAILURE() << "Unhandled error: " << Chess::Describe(error).toStdString();
    });

    const int result = RUN_ALL_TESTS();

    // Work in the pool may still queue something for this thread, so the pool finishes first and
    // the queue is emptied after it.
    QThreadPool::globalInstance()->waitForDone();
    Chess::ThreadQueue::Current()->Drain();
    return result;
}
