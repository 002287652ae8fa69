/*
 * Drives a Timeline with a hand-moved clock and compares the values it writes and the callbacks it
 * runs with times worked out by hand. Most cases play the sequence built by Show, whose callbacks
 * append letters to Calls, so one string tells which ran and in what order. A frame is 16 ms, and
 * Move covers one unit a millisecond, so the expected positions can be read off the elapsed time.
 */
#include "core/tween/timeline.h"
#include "support/async.h"

namespace Chess::Testing {
namespace {

// Time is declared before Player because the timeline is built on it and must be destroyed first.
// Player is optional so that a callback can destroy it. X and Y start at -1, which no tween here
// writes, so an untouched value is recognizable.
struct TweenTest : testing::Test {
    Clock Time{StartTime};
    std::optional<Timeline> Player{Time};
    double X = -1;
    double Y = -1;
    QString Calls;

    /// At one unit a millisecond. Lengths in these tests are whole frames.
    static Tween Move(double& value, double from, double to) {
        // The length comes from the distance without its sign, so a falling move lasts as long as
        // a rising one. The value is held by reference and must outlive the tween.
        return Tween::Float(
            from, to, Duration(std::lround(std::abs(to - from))), [&value](double now) { value = now; },
            QEasingCurve::Linear);
    }
    Tween::Callback Note(char letter) {
        return [this, letter] { Calls += letter; };
    }
    void RunFrames(int count) {
        while (count-- > 0) {
            Time.Advance(Clock::FrameInterval);
        }
    }
    // Lasts 640 ms, or 40 frames. X rises during 0-160 while Y, joined to it, rises during 0-320;
    // the gap fills 320-480, and X falls back to 0 during 480-640. The note a comes at 80 and b at
    // 640.
    Tween Show() {
        return Tween()
            .Append(Move(X, 0, 160))
            .Join(Move(Y, 0, 320))
            .InsertCallback(80ms, Note('a'))
            .AppendInterval(160ms)
            .Append(
                Tween::To([this] { return X; }, 0, 160ms, [this](double x) { X = x; }, QEasingCurve::Linear))
            .AppendCallback(Note('b'))
            .OnStart(Note('['))
            .OnComplete(Note(']'));
    }
};

TEST_F(TweenTest, PlaysPartsAtTheirTimes) {
    auto done = Player->PlayAsync(Show().SetDelay(32ms));
    EXPECT_EQ(X, -1);
    // Two frames use up the delay, and the other five reach 80 ms.
    RunFrames(2 + 5);
    EXPECT_EQ(std::tuple(X, Y, Calls), std::tuple(80, 80, "[a"));
    Player->Pause();
    Time.Advance(160s);
    Player->Resume();
    // This makes 35 frames, or 560 ms, halfway through the fall of X; the 160 s spent paused do
    // not count.
    RunFrames(30);
    EXPECT_EQ(std::tuple(X, Y, Calls), std::tuple(80, 320, "[a"));
    EXPECT_FALSE(done.isReady());
    RunFrames(5);
    EXPECT_EQ(std::tuple(X, Calls), std::tuple(0, "[ab]"));
    EXPECT_TRUE(done.isReady());
    EXPECT_FALSE(Player->IsActive());
}

TEST_F(TweenTest, CompletesWithOrWithoutCallbacks) {
    // Without callbacks a and b are skipped, yet the start and completion notes still run.
    for (const auto& [withCallbacks, calls] : {std::pair(true, "[ab]"), std::pair(false, "[]")}) {
        Calls.clear();
        Player->Play(Show());
        Player->Complete(withCallbacks);
        Time.Advance(1s);
        EXPECT_EQ(std::tuple(X, Y, Calls), std::tuple(0, 320, calls));
    }
}

TEST_F(TweenTest, KillingStopsEverythingAndCancelsTheWait) {
    auto done = Player->PlayAsync(Show());
    RunFrames(1);
    Player->Kill();
    Time.Advance(1s);
    // The closing bracket is missing because a killed tween does not complete.
    EXPECT_EQ(std::tuple(X, Calls), std::tuple(16, "["));
    EXPECT_THROW(Await(std::move(done)), OperationCanceledException);
}

TEST_F(TweenTest, AnEaseBendsAWholeSequence) {
    Player->Play(Tween().Append(Move(X, 0, 160)).Append(Move(X, 160, 320)).SetEase(QEasingCurve::InQuad));
    // Half the time eased by InQuad is a quarter of the way: 0.25 * 320 = 80. Without the ease X
    // would be 160.
    RunFrames(10);
    EXPECT_DOUBLE_EQ(X, 80);
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
    const Tween steps = Tween().Append(Move(X, 0, 80)).Append(Move(X, 80, 160)).AppendCallback(Note('a'));
    // A pass takes 10 frames, so frame 11 is 16 ms into the second. The tween is copied because
    // steps is played again below.
    Player->Play(Tween(steps).SetLoops(3));
    RunFrames(11);
    EXPECT_NEAR(X, 16, 1e-9);
    RunFrames(30);
    EXPECT_EQ(std::tuple(X, Calls), std::tuple(160, "aaa"));

    Player->Play(Tween(steps).SetLoops(Tween::Forever, LoopType::Yoyo));
    // 288 ms is 128 ms into the backward pass: 160 - 128 = 32.
    RunFrames(18);
    EXPECT_NEAR(X, 32, 1e-9);
    Time.Advance(1h);
    EXPECT_TRUE(Player->IsActive());
}

TEST_F(TweenTest, ACallbackMayCompleteReplaceOrDestroyItsTimeline) {
    Player->Play(Show().InsertCallback(16ms, [this] { Player->Complete(true); }));
    Time.Advance(1s);
    EXPECT_EQ(std::exchange(Calls, {}), "[ab]");

    Player->Play(Move(X, 0, 16).OnComplete([this] { Player->Play(Move(X, 100, 200)); }));
    Time.Advance(1s);
    EXPECT_EQ(X, 200);

    // The timeline is destroyed while its own Complete is still running, so the notes due after 16
    // ms must not come. Player is empty from here on.
    Player->Play(Show().InsertCallback(16ms, [this] { Player.reset(); }));
    Player->Complete(true);
    EXPECT_EQ(Calls, "[");
}

TEST_F(TweenTest, APunchSwingsBothWaysAndComesToRest) {
    std::vector<double> offsets;
    Player->Play(Tween::Punch(10, 1s, 4, 0.5, [&](double offset) { offsets.push_back(offset); }));
    // 70 frames are 1120 ms, past the end of the punch, so the last offset is the resting one.
    RunFrames(70);
    EXPECT_NEAR(std::ranges::max(offsets), 8.8, 0.2);
    EXPECT_NEAR(std::ranges::min(offsets), -3.2, 0.2);
    EXPECT_EQ(offsets.back(), 0);
}

} // namespace
} // namespace Chess::Testing
