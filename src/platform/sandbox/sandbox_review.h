/*
 * Hands out a fixed review token, then opens the sheet for it; the launch is done when the sheet
 * closes. LaunchReviewFlow checks only that a token is present, not what it says.
 */
#pragma once

#include "platform/sandbox/sandbox_sheet.h"
#include "platform/store_review.h"

namespace Chess {

/// A rating sheet that sends its stars nowhere.
class SandboxReview : public SandboxSheet, public StoreReview {
public:
    bool IsReachable = true;

    Task<QString> RequestReviewInfo() override {
        if (!IsReachable) {
            throw StoreReviewException("ErrorRequestingFlow");
        }
        co_return QString("sandbox");
    }

    Task<> LaunchReviewFlow(std::optional<QString> reviewInfo) override {
        if (!reviewInfo) {
            throw StoreReviewException("ErrorLaunchingFlow");
        }
        co_await Open();
    }
};

} // namespace Chess
