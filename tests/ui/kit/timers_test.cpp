/*
 * Runs the countdown and text timers on a clock that the tests move by hand, so an hour passes at
 * once. The countdown's signals are gathered as words and compared as one line, which checks their
 * order as well as their number. The formatting functions are checked with tables of seconds and
 * texts.
 */
#include "support/async.h"
#include "ui/kit/timers/count_down_timer.h"
#include "ui/kit/timers/text_timer.h"

namespace Chess {
namespace {

struct CountDown : testing::Test {
    CountDown() {
        QObject::connect(&Timer, &CountDownTimer::OnCountDownTick,
                         [&](int left) { Heard << QString::number(left); });
        QObject::connect(&Timer, &CountDownTimer::OnStateChange,
                         [&](bool on) { Heard << (on ? "on" : "off"); });
        QObject::connect(&Timer, &CountDownTimer::OnComplete, [&] { Heard << "complete"; });
    }

    // Declared before the timer, which is built on it and destroyed before it.
    Clock Time{Testing::StartTime};
    CountDownTimer Timer{Time};
    QStringList Heard;
};

TEST_F(CountDown, TicksEachSecondThenStopsAndCompletes) {
    Timer.StartCountDown(3);
    Time.Advance(1min);
    // A single jump of a minute still delivers the ticks one by one. The starting value 3 is not
    // announced.
    EXPECT_EQ(Heard.join(' '), "on 2 1 0 off complete");
}

TEST_F(CountDown, FromZeroNeverCompletes) {
    Timer.StartCountDown(0);
    Time.Advance(1min);
    // No tick is due from zero, so neither a tick nor an end comes and the timer stays started.
    EXPECT_EQ(Heard.join(' '), "on");
    EXPECT_TRUE(Timer.IsStarted());
}

TEST_F(CountDown, RoundsHalvesToEvenAndFollowsTheWallClock) {
    Timer.StartCountDown(2.5);
    EXPECT_EQ(Timer.RemainingSeconds(), 2);
    Timer.StartCountDown(3.5);
    EXPECT_EQ(Timer.RemainingSeconds(), 4);

    Heard.clear();
    // The first tick waits for the 2 s delay and one second more, and the delay still counts: 100
    // - 3 = 97. Moving the wall clock by 60 s gives 37, told at the pause, and the next second
    // gives 36.
    Timer.StartCountDown(100, 2s);
    Time.Advance(3s);
    Time.SetUtcNow(Time.UtcNow() + 60s);
    Timer.HandleApplicationPause();
    Time.Advance(1s);
    EXPECT_EQ(Heard.join(' '), "on 97 37 36");
}

TEST_F(CountDown, ARestartFromTheLastTickGoesOn) {
    // The handler restarts the timer from within the tick at 0. The old countdown must not go on
    // to switch off and complete, as that would end the new one.
    QObject::connect(
        &Timer, &CountDownTimer::OnCountDownTick, &Timer, [&] { Timer.StartCountDown(2); },
        Qt::SingleShotConnection);
    Timer.StartCountDown(1);
    Time.Advance(1min);
    EXPECT_EQ(Heard.join(' '), "on 0 on 1 0 off complete");
}

TEST(TextTimer, Formats) {
    // The columns are seconds, whether to show seconds, and whether to keep just two fields. 90061
    // is one day, one hour, one minute and one second; with days present the seconds are dropped
    // even when asked for.
    const std::tuple<int, bool, bool, QString> cases[] = {
        {90061, true, false, "1d 1h 1m"}, {3725, true, false, "1h 2m 5s"}, {3725, false, false, "1h 2m"},
        {5, true, false, "0h 0m 5s"},     {86400, true, true, "1d 0h"},    {3600, true, true, "1h 0m"},
        {125, true, true, "2m 5s"},       {125, false, true, "0h 2m"}};
    for (const auto& [seconds, showSeconds, twoFields, text] : cases) {
        EXPECT_EQ(FormatTimerText(seconds, showSeconds, twoFields), text);
    }
}

TEST(TextTimer, AClockTextCountsMinutesPastTheHour) {
    // Minutes are not carried into hours: 3725 = 62 × 60 + 5. Times below zero read as zero.
    for (const auto& [seconds, text] :
         {std::pair(0, "00:00"), {8, "00:08"}, {300, "05:00"}, {3725, "62:05"}, {-3, "00:00"}}) {
        EXPECT_EQ(FormatClockText(seconds), text) << seconds;
    }
}

TEST(TextTimer, SignalsOnceOnPassingZeroUntilReset) {
    Clock time(Testing::StartTime);
    TextTimer timer(time);
    int signalled = 0;
    QObject::connect(&timer, &TextTimer::OnTimer, [&] { ++signalled; });

    timer.Setup(62, true, true, true);
    timer.StartTimer();
    time.Advance(2500ms);
    EXPECT_EQ(timer.CurrentTimeText(), "0m 59s");
    timer.StopTimer();
    // The hour passes while the timer is stopped and does not count, so there is still no signal
    // after the next 59 s.
    time.Advance(1h);
    timer.StartTimer();
    time.Advance(59s);
    EXPECT_EQ(signalled, 0);
    time.Advance(1h);
    EXPECT_EQ(signalled, 1);
    EXPECT_FALSE(timer.IsStarted());

    // Half a second signals within Setup itself, without a start. After a reset, a setup from zero
    // stays silent.
    timer.Setup(0.5, true, true, true);
    EXPECT_EQ(signalled, 2);
    timer.ResetTimer();
    timer.Setup(0, true, true, true);
    EXPECT_EQ(signalled, 2);

    // With the second argument false the timer counts up from its starting value.
    timer.Setup(0, false, true, true);
    timer.StartTimer();
    time.Advance(61s);
    EXPECT_EQ(timer.CurrentTimeText(), "1m 1s");
}

} // namespace
} // namespace Chess
