/*
 * Checks how calls that share a key are merged, timed out and delayed, on a clock the tests move
 * by hand. Each run that Ask starts adds a Completion to Runs, so a test decides when and how that
 * run ends and can count how many were really started. LastToken keeps the stop token of the
 * latest run.
 */
#include "core/tasks/async_task_utils.h"
#include "fixture/game_test.h"

namespace Chess::Testing {
namespace {

struct AsyncTaskUtilsTest : GameTest {
    std::vector<Completion<int>> Runs;
    std::stop_token LastToken;

    Task<int> Ask(Duration timeout = {}) {
        const auto run = [this](std::stop_token token) {
            LastToken = token;
            return Runs.emplace_back().Wait();
        };
        return Get<AsyncTaskUtils>().CreateOrAwait<int>("load", run, timeout);
    }
};

TEST_F(AsyncTaskUtilsTest, CallersShareARunAndItsOutcome) {
    auto first = Ask();
    auto second = Ask();
    Runs.at(0).TrySetResult(4);
    EXPECT_EQ(Await(std::move(first)) + Await(std::move(second)), 8);
    EXPECT_TRUE(Logged("[AsyncTaskUtils: load] Already in progress, awaiting..."));

    // The first run has ended, so the same key starts a new one, found at index 1.
    auto third = Ask();
    auto fourth = Ask();
    Runs.at(1).TrySetException(std::make_exception_ptr(std::range_error("no")));
    EXPECT_THROW(Await(std::move(third)), std::range_error);
    EXPECT_THROW(Await(std::move(fourth)), std::range_error);
    EXPECT_EQ(Runs.size(), 2);
}

TEST_F(AsyncTaskUtilsTest, LogsAFlagAsTheLogSpellsIt) {
    const auto connect = [](std::stop_token) -> Task<bool> { co_return true; };
    EXPECT_TRUE(Await(Get<AsyncTaskUtils>().CreateOrAwait<bool>("socket-connect", connect)));
    EXPECT_TRUE(Logged("[AsyncTaskUtils: socket-connect] Completed with result: True"));
}

TEST_F(AsyncTaskUtilsTest, ARunThatTimedOutDoesNotDisturbTheNext) {
    auto late = Ask(2s);
    Advance(2s);
    EXPECT_THROW(Await(std::move(late)), OperationCanceledException);
    EXPECT_TRUE(LastToken.stop_requested());

    auto next = Ask();
    // Run 0 was given up at its timeout. Its late result must neither reach next nor end the run
    // in progress: joined still shares run 1, and 2 + 2 gives 4.
    Runs.at(0).TrySetResult(1);
    auto joined = Ask();
    Runs.at(1).TrySetResult(2);
    EXPECT_EQ(Await(std::move(next)) + Await(std::move(joined)), 4);
}

TEST_F(AsyncTaskUtilsTest, ShuttingDownCancelsTheCallers) {
    auto waiting = Ask(2s);
    Restart();
    // Goes past the 2s timeout, so a timer left from before the restart would come due here.
    Advance(5s);
    EXPECT_THROW(Await(std::move(waiting)), OperationCanceledException);
}

TEST_F(AsyncTaskUtilsTest, DelayedCallsRunOnceAndOnTime) {
    QString calls;
    Get<AsyncTaskUtils>().OnceATime("save", 2s, [&] { calls += 'a'; });
    Get<AsyncTaskUtils>().OnceATime("other", 2s, [&] { calls += 'b'; });
    Advance(1s);
    // Replaces the pending "save" call: 'a' is never added, and 'c' falls due at 3s, after 'b' at
    // 2s.
    Get<AsyncTaskUtils>().OnceATime("save", 2s, [&] { calls += 'c'; });
    const Timer nextFrame = CallDelayedFrames(Time, 1, [&] { calls += '1'; });
    const Timer now = CallDelayedFrames(Time, 0, [&] { calls += '0'; });
    const Timer waitOnly = CallDelayedFrames(Time, 1, {});
    EXPECT_NO_THROW(const Timer none = CallDelayedFrames(Time, 0, {}));
    Advance(1min);
    EXPECT_EQ(calls, "01bc");
}

} // namespace
} // namespace Chess::Testing
