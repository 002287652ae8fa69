/*
 * Checks the queue that carries work from other threads to the main thread, where it is run on the
 * frames of a clock. Enqueue takes plain actions and routines alike, Init ties the dispatcher to a
 * clock, and NextFrame moves that clock by one frame. The work writes names to Ran, so its content
 * after each frame shows what ran, when and in which order.
 */
#include "core/modules/main_thread_dispatcher_module.h"
#include "fixture/game_test.h"

#include <thread>

namespace Chess::Testing {
namespace {

struct MainThreadDispatcherTest : GameTest {
    MainThreadDispatcherModule& Dispatcher = Get<MainThreadDispatcherModule>();
    std::vector<QString> Ran;

    auto Note(QString name) {
        return [this, name] { Ran.push_back(name); };
    }
    void NextFrame() { Advance(Time.FrameLength()); }
};

/// A routine that notes its start, waits for a frame and notes its end.
Task<> TwoSteps(Clock& clock, std::vector<QString>& ran) {
    ran.emplace_back("started");
    co_await clock.NextFrame();
    ran.emplace_back("ended");
}

// The co_return is never reached, but it makes this function a coroutine, so the exception travels
// through the Task. Without it the throw would leave the call directly, as in the plain action
// that fails.
Task<> FailsAtOnce() {
    throw std::runtime_error("Broken routine");
    co_return;
}

TEST_F(MainThreadDispatcherTest, WorkQueuedBeforeInitRunsAtTheFirstFrameAfterIt) {
    Dispatcher.Enqueue(Note("action"));
    Dispatcher.Enqueue([this] { return TwoSteps(Time, Ran); });
    NextFrame();
    EXPECT_TRUE(Ran.empty());

    Dispatcher.Init(&Time);
    // Init itself runs nothing; the queue waits for the next frame.
    EXPECT_TRUE(Ran.empty());
    NextFrame();
    EXPECT_THAT(Ran, testing::ElementsAre("action", "started"));
    NextFrame();
    EXPECT_THAT(Ran, testing::ElementsAre("action", "started", "ended"));
}

TEST_F(MainThreadDispatcherTest, WorkFromAnotherThreadRunsOnTheMainThreadAtTheNextFrameInOrder) {
    Dispatcher.Init(&Time);
    // Lets a frame pass with an empty queue, so the work below has to wake a resting dispatcher.
    NextFrame();
    std::vector<std::thread::id> threads;
    const auto noteWithThread = [&](QString name) {
        return [&, name] {
            threads.push_back(std::this_thread::get_id());
            Ran.push_back(name);
        };
    };
    std::thread worker([&] {
        Dispatcher.Enqueue(noteWithThread("first"));
        Dispatcher.Enqueue(noteWithThread("second"));
    });
    // Joined before the frame so that both items are certainly queued, and in this order, when the
    // pass begins.
    worker.join();
    EXPECT_TRUE(Ran.empty());
    NextFrame();
    EXPECT_THAT(Ran, testing::ElementsAre("first", "second"));
    EXPECT_THAT(threads, testing::Each(std::this_thread::get_id()));

    // The dispatcher rests while nothing is queued, and wakes again for new work.
    Advance(1h);
    Dispatcher.Enqueue(Note("later"));
    NextFrame();
    EXPECT_THAT(Ran, testing::ElementsAre("first", "second", "later"));
}

TEST_F(MainThreadDispatcherTest, ASecondInitChangesNothing) {
    Dispatcher.Init(&Time);
    Clock other(StartTime);
    Dispatcher.Init(&other);
    Dispatcher.Init(nullptr);
    Dispatcher.Enqueue(Note("action"));
    // Moves only the second clock. If the second Init had replaced the first, the action would run
    // now.
    other.Advance(1s);
    EXPECT_TRUE(Ran.empty());
    NextFrame();
    EXPECT_THAT(Ran, testing::ElementsAre("action"));
    EXPECT_EQ(Logs.filter("runner is incorrect").size(), 1);
}

TEST_F(MainThreadDispatcherTest, WithoutARunnerTheErrorIsLoggedAndNothingRuns) {
    Dispatcher.Init(nullptr);
    EXPECT_TRUE(Logged("[MainThreadDispatcherModule] The runner is incorrect"));
    Dispatcher.Enqueue(Note("action"));
    Advance(1s);
    EXPECT_TRUE(Ran.empty());
}

TEST_F(MainThreadDispatcherTest, AFailingItemEndsThePassAndTheRestRunsAtTheNextFrame) {
    Dispatcher.Init(&Time);
    NextFrame();
    // The five items need three frames. The first runs "before" and stops at the broken action,
    // the second runs "after action" and stops at the broken routine, and the third runs "after
    // routine". The failed items are logged and not tried again.
    Dispatcher.Enqueue(Note("before"));
    Dispatcher.Enqueue([] { throw std::runtime_error("Broken action"); });
    Dispatcher.Enqueue(Note("after action"));
    Dispatcher.Enqueue([] { return FailsAtOnce(); });
    Dispatcher.Enqueue(Note("after routine"));

    NextFrame();
    EXPECT_THAT(Ran, testing::ElementsAre("before"));
    EXPECT_TRUE(Logged("[MainThreadDispatcherModule] Broken action"));
    NextFrame();
    EXPECT_THAT(Ran, testing::ElementsAre("before", "after action"));
    EXPECT_TRUE(Logged("[MainThreadDispatcherModule] Broken routine"));
    NextFrame();
    EXPECT_THAT(Ran, testing::ElementsAre("before", "after action", "after routine"));

    // The lock was let go: another thread can still queue.
    std::thread([&] { Dispatcher.Enqueue(Note("from worker")); }).join();
    NextFrame();
    EXPECT_EQ(Ran.back(), "from worker");
}

TEST_F(MainThreadDispatcherTest, WorkQueuedByDrainedWorkRunsInTheSamePass) {
    Dispatcher.Init(&Time);
    NextFrame();
    Dispatcher.Enqueue([&] {
        Note("outer")();
        Dispatcher.Enqueue(Note("inner"));
    });
    // The queue holds outer and this item when the pass starts. Outer adds inner at the end, so
    // inner comes last but needs no further frame.
    Dispatcher.Enqueue(Note("queued second"));
    NextFrame();
    EXPECT_THAT(Ran, testing::ElementsAre("outer", "queued second", "inner"));
}

TEST_F(MainThreadDispatcherTest, AResetDropsTheQueueAndAllowsANewInit) {
    Dispatcher.Init(&Time);
    Dispatcher.Enqueue(Note("dropped"));
    Dispatcher.ResetModuleInEditor();
    EXPECT_TRUE(Logged("Resetting MainThreadDispatcherModule"));
    NextFrame();
    EXPECT_TRUE(Ran.empty());

    // After a reset the dispatcher is as it was before its first Init: work is kept until a clock
    // is given.
    Dispatcher.Enqueue(Note("kept"));
    Dispatcher.Init(&Time);
    NextFrame();
    EXPECT_THAT(Ran, testing::ElementsAre("kept"));
}

} // namespace
} // namespace Chess::Testing
