/*
 * Drives a clock by hand from a fixed start and checks what has happened by each moment. The tests
 * advance time in one jump and read what the timers, delays and waits left behind, so none of them
 * depends on the machine's speed. The last one runs on the machine's own clock instead and only
 * skips ahead.
 */
#include "support/async.h"

namespace Chess::Testing {
namespace {

TEST(Clock, SecondsOutOfAllMeasureSaturateAndNotANumberIsNone) {
    EXPECT_EQ(FromSeconds(1.5), 1500ms);
    EXPECT_EQ(FromSeconds(1e30), FromSeconds(1e15));
    EXPECT_EQ(FromSeconds(-1e30), -FromSeconds(1e15));
    // 1e15 seconds is about 31.7 million years, so the bound is still longer than 30 million
    // years.
    EXPECT_GT(FromSeconds(1e30), std::chrono::years(30'000'000));
    EXPECT_EQ(FromSeconds(std::numeric_limits<double>::quiet_NaN()), Duration{});
}

// One jump of an hour must act like time passing: callbacks see 2s, 3s and 4s, not 1h. The
// repeating timer is stopped at 5s, before its third turn at 6s. The callback for 1s never runs
// because its timer handle is dropped at once.
TEST(Clock, ASkipFiresEachTimerAtItsOwnMoment) {
    Clock clock(StartTime);
    std::vector<Duration> moments;
    const auto note = [&] { moments.push_back(clock.UtcNow() - StartTime); };
    Timer repeating = clock.Every(2s, note);
    const Timer once = clock.After(3s, note);
    const Timer stopper = clock.After(5s, [&] { repeating.Stop(); });
    (void)clock.After(1s, note);

    clock.Advance(1h);

    EXPECT_THAT(moments, testing::ElementsAre(2s, 3s, 4s));
    EXPECT_FALSE(once.IsActive());
    EXPECT_EQ(clock.Now(), 1h);
}

TEST(Clock, PausingHoldsGameTimeOnly) {
    Clock clock(StartTime);
    const auto game = clock.Delay(1s);
    const auto real = clock.Delay(1s, {}, TimeBase::Real);
    clock.SetPaused(true);
    // Only the real-time delay counts these five seconds; the game delay still needs its whole
    // second after the pause.
    clock.Advance(5s);
    EXPECT_TRUE(real.isReady());
    clock.SetPaused(false);
    clock.Advance(999ms);
    EXPECT_FALSE(game.isReady());
    clock.Advance(1ms);
    EXPECT_TRUE(game.isReady());
}

TEST(Clock, ALongSkipThinsFramesOutAndEndsOnOne) {
    Clock clock(StartTime);
    int frames = 0;
    Duration lastFrame{};
    const Timer animation = clock.EveryFrame([&] {
        ++frames;
        lastFrame = clock.Now();
    });
    clock.Advance(1s);
    EXPECT_EQ(frames, 62);
    // At 62 frames a second a day would take 5,356,800 calls, so a long skip must leave most of
    // them out.
    clock.Advance(24h);
    EXPECT_LT(frames, 5000);
    // The final frame must fall within one interval of the end, or an animation would stay at an
    // outdated position.
    EXPECT_LT(clock.Now() - lastFrame, Clock::FrameInterval);
}

TEST(Clock, WaitsEndByConditionTimeoutTokenOrShutdown) {
    auto clock = std::make_unique<Clock>(StartTime);
    std::stop_source source;
    auto until = clock->WaitUntil([&] { return clock->Now() >= 1s; }, {});
    auto late = clock->WithTimeout(clock->Delay(1h), 2s);
    auto canceled = clock->Delay(1h, source.get_token());
    auto orphan = clock->Delay(1h);

    clock->Advance(2s);
    source.request_stop();
    Await(std::move(until));
    EXPECT_THROW(Await(std::move(late)), TimeoutException);
    EXPECT_THROW(Await(std::move(canceled)), OperationCanceledException);
    // Destroying the clock ends the wait still pending on it as cancelled, so its awaiter does not
    // hang.
    clock.reset();
    EXPECT_THROW(Await(std::move(orphan)), OperationCanceledException);
}

TEST(Clock, TheMachinesClockFiresByItselfAndCanSkip) {
    Clock clock;
    Await(clock.Delay(5ms));
    const auto hour = clock.Delay(1h);
    clock.Advance(1h);
    EXPECT_TRUE(hour.isReady());
}

} // namespace
} // namespace Chess::Testing
