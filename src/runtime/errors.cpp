/*
 * Turns exception pointers into text or reports, by rethrowing them to learn their type.
 * Cancellations and vanished owners are swallowed; other errors go to the calling thread's
 * handler, or to a Qt warning if it has none.
 */
#include "runtime/errors.h"

#include <QDebug>

namespace Chess {
namespace {

thread_local UnhandledErrorHandler unhandledErrorHandler;

} // namespace

void ThrowIfCanceled(const std::stop_token& token) {
    if (token.stop_requested()) {
        throw OperationCanceledException();
    }
}

QString Describe(const std::exception_ptr& error) {
    try {
        // The pointer must not be null: rethrowing a null one is undefined behaviour.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return QString::fromUtf8(exception.what());
    } catch (...) {
        return "Unknown error";
    }
}

void ReportUnhandled(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
    } catch (const OwnerGone&) {
    } catch (...) {
        if (unhandledErrorHandler) {
            unhandledErrorHandler(error);
        } else {
            qWarning().noquote() << "Unhandled error:" << Describe(error);
        }
    }
}

UnhandledErrorHandler SetUnhandledErrorHandler(UnhandledErrorHandler handler) {
    return std::exchange(unhandledErrorHandler, std::move(handler));
}

} // namespace Chess
