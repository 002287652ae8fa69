/*
 * Asks now and then whether the player likes the game, and after a yes launches the store's
 * review. `_attempt` stands for one such round: a refusal, a failure or the end of the review
 * completes it, and `TryShowRateAppAndWait` waits for that. Callbacks and tasks carry their own
 * copy, so a late one can't end a newer round.
 */
#include "shop/rate_app/rate_app.h"

#include "account/unix_time.h"
#include "core/analytics/user_activity.h"
#include "core/config/game_remote_config.h"
#include "core/log/log.h"
#include "platform/store_review.h"
#include "runtime/format.h"
#include "shop/rate_app/rate_app_question_popup_view_model.h"

namespace Chess::Shop {

using Accounts::UnixSeconds;

void RateApp::Init() {
    _settings = {std::chrono::minutes(_remoteConfig.GetRateAppFirstTimeInterval()),
                 std::chrono::minutes(_remoteConfig.GetRateAppNextTimeInterval())};
    // 0 means that no start was stored yet. The first wait therefore runs from the first `Init`,
    // and later starts leave it alone.
    if (_storage.ShowStartTimestampSeconds.Value() == 0) {
        _storage.ShowStartTimestampSeconds.Set(UnixSeconds(_clock.UtcNow()));
    }
}

bool RateApp::CanShowRateApp() const {
    const int count = _storage.NumberOfRateAppShown.Value();
    const std::chrono::seconds wait =
        count == 0 ? _settings.MinMinutesToShowFirstRateApp : _settings.MinMinutesToShowNextRateApp;
    // The wait must be exceeded, not just reached: with a start at 1000 and a wait of 60 minutes,
    // 4600 is still too early and 4601 will do.
    return count < _settings.MaxNumberOfRateAppShown &&
           _storage.ShowStartTimestampSeconds.Value() < UnixSeconds(_clock.UtcNow()) - wait.count();
}

bool RateApp::TryShowRateApp() {
    _attempt = {};
    try {
        if (CanShowRateApp()) {
            _activity.LogRateAppStart();
            ShowQuestion();
            // Stored only after the question was shown, so an exception from `ShowQuestion` uses
            // up neither a showing nor the wait.
            _storage.ShowStartTimestampSeconds.Set(UnixSeconds(_clock.UtcNow()));
            _storage.NumberOfRateAppShown.Add(1);
            return true;
        }
    } catch (const std::exception& error) {
        Log::Error(Format("Rate App exception: {0}", error.what()), this);
    }
    // Reached when nothing is due or showing failed. Without it, `TryShowRateAppAndWait` would
    // wait for a popup that isn't there.
    _attempt.TrySetResult();
    return false;
}

Task<bool> RateApp::TryShowRateAppAndWait() {
    const bool wasShown = TryShowRateApp();
    co_await _attempt.Wait(Lifetime());
    co_return wasShown;
}

void RateApp::ShowQuestion() {
    const Completion<QString> reviewInfo;
    // Shared, because both lambdas are copied and must still see one flag.
    const auto isLiked = std::make_shared<bool>(false);
    // The flag is set first, so that the closing after a yes leaves the attempt to `LaunchReview`.
    const auto confirm = [=, this, attempt = _attempt] {
        *isLiked = true;
        Forget(LaunchReview(reviewInfo, attempt));
        _activity.LogRateAppLike();
    };
    // Whatever closes the question without a yes counts as a no.
    const auto endUnlessLiked = [isLiked, attempt = _attempt] {
        if (!*isLiked) {
            attempt.TrySetResult();
        }
    };
    _ui.ShowPopup(RateAppQuestionPopupViewModel::Tag, RateAppQuestion{confirm, endUnlessLiked},
                  endUnlessLiked);
    // Requested while the question is still open, so the information may be ready by the time of a
    // yes.
    Forget(PrepareRateApp(reviewInfo, _attempt));
}

Task<> RateApp::PrepareRateApp(Completion<QString> reviewInfo, Completion<> attempt) {
    try {
        reviewInfo.TrySetResult(co_await _review.RequestReviewInfo());
    } catch (const StoreReviewException& error) {
        Log::Error(Format("Rate App PrepareRateApp Error: {0}", error.what()), this);
        // `reviewInfo` stays unset here, so a later yes waits out `ReviewInfoTimeout` and launches
        // without it.
        attempt.TrySetResult();
    }
}

Task<> RateApp::LaunchReview(Completion<QString> reviewInfo, Completion<> attempt) {
    // Completes the attempt however this coroutine ends, also by an exception that isn't caught
    // below.
    const auto end = Finally([&] { attempt.TrySetResult(); });
    std::optional<QString> info;
    try {
        info = co_await _clock.WithTimeout(reviewInfo.Wait(Lifetime()), ReviewInfoTimeout);
    } catch (const TimeoutException&) {
        Log::Info("Launching the review without its information", this);
    }
    try {
        co_await _review.LaunchReviewFlow(info);
    } catch (const StoreReviewException& error) {
        Log::Error(Format("Rate App TryShowRateApp Error: {0}", error.what()), this);
    }
}

} // namespace Chess::Shop
