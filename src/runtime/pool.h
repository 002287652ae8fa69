#pragma once

#include "runtime/completion.h"
#include "runtime/thread_queue.h"

#include <QThreadPool>

namespace Chess {

/// Runs work on a pool thread, and delivers its result or its original exception on the calling thread.
/// The work may outlive the caller, so it must own all that it touches.
template <class Work, class T = std::invoke_result_t<Work&>>
Task<T> RunOnPool(Work work, QThreadPool& pool = *QThreadPool::globalInstance()) {
    struct Job {
        Work Run;
        Completion<T> Done;
        std::optional<typename Completion<T>::Value> Result;
        std::exception_ptr Error;
    };
    auto job = std::make_shared<Job>(std::move(work));
    auto result = job->Done.Wait();
    pool.start([job = std::move(job), home = ThreadQueue::Current()]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                job->Run();
                job->Result.emplace();
            } else {
                job->Result.emplace(job->Run());
            }
        } catch (...) {
            job->Error = std::current_exception();
        }
        // The job moves along, so that its captures are released on the thread that made them.
        home->Post([job = std::move(job)] {
            job->Error ? job->Done.TrySetException(job->Error)
                       : job->Done.TrySetResult(std::move(*job->Result));
        });
    });
    return result;
}

} // namespace Chess
