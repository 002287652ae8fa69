/*
 * Checks how tasks end: with a value, an exception or a cancellation, and whether the waiting
 * coroutine may go on. The lifetime tests run a coroutine of an owner that may be destroyed or
 * renewed while it waits, and read a shared trace to see which of its lines ran. The others cover
 * pool work, forgotten tasks, joined tasks, signal waits and cancellation sources.
 */
#include "runtime/cancellation.h"
#include "runtime/pool.h"
#include "support/async.h"

#include <semaphore>

namespace Chess::Testing {
namespace {

/// Writes down each way in which its coroutine went on.
class Screen : public LifetimeOwner {
public:
    using LifetimeOwner::RenewLifetime;

    explicit Screen(QStringList& trace) : _trace(trace) {}

    // Each way out leaves a mark: a value gives "resumed", an exception "caught", and the guard
    // adds "finally" in both cases. All three go through this object, so with the owner gone none
    // of them may run, not even the guard.
    Task<int> Load(Task<int> request) {
        const auto always = Finally([this] { _trace << "finally"; });
        try {
            const int value = co_await request;
            _trace << "resumed";
            co_return value;
        } catch (const std::exception&) {
            _trace << "caught";
        }
        co_return -1;
    }

    // Dies together with the screen, so a load waiting on it loses its request and its owner at
    // once.
    Completion<int> OwnRequest;

private:
    QStringList& _trace;
};

class LifetimeTest : public testing::Test {
protected:
    // Declared before the screen, which keeps a reference to it, and therefore destroyed after it.
    QStringList _trace;
    std::unique_ptr<Screen> _screen = std::make_unique<Screen>(_trace);
    Completion<int> _request;
};

TEST_F(LifetimeTest, ALivingOwnerIsResumed) {
    auto load = _screen->Load(_request.Wait());
    _request.TrySetResult(7);
    EXPECT_EQ(Await(std::move(load)), 7);
    EXPECT_EQ(_trace, QStringList({"resumed", "finally"}));
}

// Four loads wait on a request that succeeds, one that fails, one tied to the screen's lifetime
// token and one owned by the screen. Whatever the request does later, the caller sees a
// cancellation and the trace stays empty.
TEST_F(LifetimeTest, ADestroyedOwnerRunsNothingHoweverItsRequestEnds) {
    const Completion<int> failing;
    std::vector<Task<int>> loads;
    loads.push_back(_screen->Load(_request.Wait()));
    loads.push_back(_screen->Load(failing.Wait()));
    loads.push_back(_screen->Load(_request.Wait(_screen->Lifetime())));
    loads.push_back(_screen->Load(_screen->OwnRequest.Wait()));

    _screen.reset();
    _request.TrySetResult(7);
    failing.TrySetException(std::make_exception_ptr(TimeoutException()));

    for (auto& load : loads) {
        EXPECT_THROW(Await(std::move(load)), OperationCanceledException);
    }
    EXPECT_EQ(_trace, QStringList());
}

TEST_F(LifetimeTest, AnOwnerDestroyedDuringPoolWorkIsNotResumed) {
    // The gate keeps the pool work unfinished until the screen is gone. It is shared so that the
    // pool thread's copy keeps it alive.
    const auto gate = std::make_shared<std::binary_semaphore>(0);
    auto load = _screen->Load(RunOnPool([gate] {
        gate->acquire();
        return 1;
    }));
    _screen.reset();
    gate->release();
    EXPECT_THROW(Await(std::move(load)), OperationCanceledException);
    EXPECT_EQ(_trace, QStringList());
}

// Both loads wait on the same request, yet only the one begun after the renewal leaves its two
// marks.
TEST_F(LifetimeTest, RenewalAbandonsOnlyEarlierWork) {
    Forget(_screen->Load(_request.Wait()));
    _screen->RenewLifetime();
    Forget(_screen->Load(_request.Wait()));
    _request.TrySetResult(7);
    EXPECT_EQ(_trace, QStringList({"resumed", "finally"}));
}

TEST(Task, ForgetReportsFailuresButNotCancellations) {
    QStringList reported;
    const auto previous = SetUnhandledErrorHandler([&](const auto& error) { reported << Describe(error); });
    const Completion<> failing;
    Forget(failing.Wait());
    // This completion is destroyed at the end of the statement without a result; its waiter ends
    // cancelled and must not be reported.
    Forget(Completion<>().Wait());
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("broken")));
    Settle();
    // The handler writes to a local list, so the previous one has to return before the test ends.
    SetUnhandledErrorHandler(previous);
    EXPECT_EQ(reported, QStringList{"broken"});
}

TEST(Task, PoolWorkRaisesItsOriginalException) {
    EXPECT_THROW(Await(RunOnPool([] { throw std::out_of_range("square"); })), std::out_of_range);
    // A result that can only be moved must get through as well.
    EXPECT_EQ(*Await(RunOnPool([] { return std::make_unique<int>(3); })), 3);
}

// The failure comes first, but the joined task waits until the slow part has ended too and only
// then throws. In the list the second number is ready from the start and still comes second.
TEST(Task, WhenAllOutwaitsAFailureAndKeepsTheOrderOfResults) {
    const Completion<int> slow;
    const Completion<> failing;
    std::vector<Task<int>> numbers;
    numbers.push_back(slow.Wait());
    numbers.push_back(CompletedTask(2));
    auto results = WhenAll(std::move(numbers));
    auto mixed = WhenAll(failing.Wait(), slow.Wait());

    failing.TrySetException(std::make_exception_ptr(TimeoutException()));
    EXPECT_FALSE(mixed.isReady());
    slow.TrySetResult(1);
    EXPECT_THROW(Await(std::move(mixed)), TimeoutException);
    EXPECT_EQ(Await(std::move(results)), std::vector({1, 2}));
}

TEST(Task, ASignalWaitEndsWithTheSignalOrTheSender) {
    auto sender = std::make_unique<QObject>();
    auto first = WaitForSignal(*sender, &QObject::objectNameChanged);
    sender->setObjectName("renamed");
    Await(std::move(first));

    auto second = WaitForSignal(*sender, &QObject::objectNameChanged);
    // With its sender destroyed the signal can never come, so the wait ends as cancelled.
    sender.reset();
    EXPECT_THROW(Await(std::move(second)), OperationCanceledException);
}

TEST(CancellationSource, StopsByLinkByTimeAndByRestart) {
    Clock clock(StartTime);
    std::stop_source outer;
    const CancellationSource linked{outer.get_token()};
    outer.request_stop();
    EXPECT_TRUE(linked.IsCanceled());

    CancellationSource source;
    source.CancelAfter(clock, 1s);
    const auto first = source.Token();
    const auto second = source.Restart();
    // The first timer, due at 1s, must not reach the token made by the restart: at 1999ms only the
    // old token is stopped, and the new one follows at 2s.
    source.CancelAfter(clock, 2s);
    clock.Advance(1999ms);
    EXPECT_TRUE(first.stop_requested());
    EXPECT_FALSE(second.stop_requested());
    clock.Advance(1ms);
    EXPECT_TRUE(second.stop_requested());
}

} // namespace
} // namespace Chess::Testing
