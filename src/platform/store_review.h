#pragma once

#include "runtime/task.h"

#include <QString>

namespace Chess {

/// Its message is the name of the store's error code.
class StoreReviewException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The store's own sheet for rating the game. Both tasks may raise `StoreReviewException`.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual Task<QString> RequestReviewInfo() = 0;
    /// Done when the sheet is gone. The store never tells what the player did with it.
    virtual Task<> LaunchReviewFlow(std::optional<QString> reviewInfo) = 0;
};

} // namespace Chess
