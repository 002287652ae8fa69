/*
 * Awaits tasks that are already running, one after another, so the loop only collects their
 * outcomes.
 */
#include "runtime/task.h"

namespace Chess {

Task<> CompletedTask() {
    co_return;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // First by position, not time: if the third task fails before the first does, the
            // first's error is raised.
            firstError = firstError ? firstError : std::current_exception();
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

} // namespace Chess
