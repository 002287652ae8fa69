/*
 * Checks when the player is asked to rate the app and when an attempt counts as over. The timing
 * test calls TryShowRateApp directly around relaunches; the others start an attempt through Ask,
 * then answer the question or the store's sheet and watch when the returned task becomes ready.
 */
#include "platform/sandbox/sandbox_review.h"
#include "shop/rate_app/rate_app.h"
#include "shop/rate_app/rate_app_question_popup_view_model.h"
#include "shop/shop_test.h"

namespace Chess::Shop {
namespace {

struct RateAppTest : ShopTest {
    void SetUp() override { StartUp(); }

    Task<bool> Ask() {
        MakeRateQuestionDue(*this);
        auto attempt = Get<RateApp>().TryShowRateAppAndWait();
        Settle();
        return attempt;
    }

    RateAppQuestionPopupViewModel& Question() { return Get<RateAppQuestionPopupViewModel>(); }
};

TEST_F(RateAppTest, AsksAfterTenMinutesThenDailyAndThreeTimesAtMost) {
    for (const Duration wait : {Duration(10min), Duration(24h), Duration(24h)}) {
        Relaunch(wait);
        EXPECT_FALSE(Get<RateApp>().TryShowRateApp());
        Advance(1s);
        EXPECT_TRUE(Get<RateApp>().TryShowRateApp());
    }
    Relaunch(999h);
    // The limit is noticed by the refused attempt itself: after three askings IsDone stays false
    // until the next try.
    EXPECT_FALSE(Get<RateApp>().IsDone());
    EXPECT_FALSE(Get<RateApp>().TryShowRateApp());
    EXPECT_TRUE(Get<RateApp>().IsDone());
}

TEST_F(RateAppTest, AYesIsDoneOnlyWhenTheStoresSheetIsGone) {
    auto attempt = Ask();
    Question().Confirm();
    Window->FinishTransition();
    EXPECT_FALSE(attempt.isReady());
    Get<SandboxReview>().Close();
    EXPECT_TRUE(Await(std::move(attempt)));
    EXPECT_THAT(TakeEvents(), ElementsAre("rate_app_start", "rate_app_like"));
}

TEST_F(RateAppTest, ANoAnyOtherCloseAndAFailingStoreAllEndTheAttempt) {
    const auto denied = Ask();
    Question().Deny();
    EXPECT_TRUE(denied.isReady());
    Window->FinishTransition();

    const auto closed = Ask();
    Ui().CloseAllPopups();
    EXPECT_TRUE(closed.isReady());

    Get<SandboxReview>().IsReachable = false;
    // With the store out of reach the task is ready before the question is answered; confirming
    // then leads to the logged error once the timeout has passed.
    EXPECT_TRUE(Ask().isReady());
    Question().Confirm();
    Advance(RateApp::ReviewInfoTimeout);
    EXPECT_TRUE(Logged("Rate App TryShowRateApp Error: ErrorLaunchingFlow"));
}

} // namespace
} // namespace Chess::Shop
