/*
 * Checks the widgets that show changing numbers: the rating roll, counters, bars and a countdown.
 * EloRoll is tested as plain arithmetic, where a column and a time in milliseconds give a strip
 * entry. The rest run as QML widgets, driven by Run and Play, with their signals written to a log.
 * TakeLog empties that log, so each check sees only what was written since the last one.
 */
#include "kit_support/kit_test.h"
#include "ui/kit/counters/elo_roll.h"

namespace Chess::Testing {
namespace {

using Counters = KitTest;

TEST(EloRoll, ColumnsRollTheWayTheRatingWent) {
    const EloRoll fall(1502, 1489);
    EXPECT_EQ(fall.GainText(), "-13");
    EXPECT_EQ(fall.DurationInMilliseconds(), 500 + 900 + 900);
    // The last column starts on 2 and holds it through the first 500 ms. Going down it passes 1
    // and then continues at entry 10, not at 0.
    EXPECT_EQ(fall.entryAt(3, 499), 2) << "waits for the badge";
    EXPECT_EQ(fall.entryAt(3, 950), 1);
    EXPECT_EQ(fall.entryAt(3, 1400), 10) << "wrapped";
    EXPECT_EQ(fall.entryAt(1, 1400), 4);

    const EloRoll rise(1498, 1503);
    // Going up, the last column leaves 8, passes 9 and continues at 0. At 1400 ms it is still on
    // its way to the 3 of 1503.
    EXPECT_EQ(rise.entryAt(3, 950), 9);
    EXPECT_EQ(rise.entryAt(3, 1400), 0);

    const EloRoll same(1500, 1500);
    EXPECT_EQ(same.GainText(), "+0");
    // No change counts as not up although its text has a plus sign, and it lasts 900 ms less than
    // a real change.
    EXPECT_FALSE(same.IsUp());
    EXPECT_EQ(same.DurationInMilliseconds(), 500 + 900);

    // A roll from 0 follows other times: column 0 overshoots its 1 and is back on it by 1700 ms,
    // while column 3 is still far from its final 0.
    const EloRoll first(0, 1200);
    EXPECT_EQ(first.entryAt(0, 800 + 900), 1);
    EXPECT_GT(first.entryAt(0, 800 + 300), 3) << "settles back from the end of the strip";
    EXPECT_EQ(first.entryAt(3, 1700), 5) << "still spinning";
    EXPECT_EQ(first.DurationInMilliseconds(), 3200 + 900);
}

TEST_F(Counters, TheEloCounterAnnouncesOnlyItsFirstRoll) {
    // Joins the entries of the four columns. An entry of 10 would add two characters, so the
    // expected strings suit columns that have settled.
    const auto digits = [&] {
        QString text;
        for (const QString column : {"0", "1", "2", "3"}) {
            text += Find("eloDigit" + column)->property("entry").toString();
        }
        return text;
    };
    Show("EloCounterView { id: elo; onAllNumbersSet: log('set'); viewState: ({ InitialValue: 56, "
         "TargetValue: null }) }");
    EXPECT_EQ(digits(), "0056");
    // Four columns can't show 12345, so it is held at 9999. An instant view shows no gain and
    // announces nothing.
    Run("elo.viewState = { InitialValue: 1, TargetValue: 12345, InstantView: true }");
    Play(3s);
    EXPECT_EQ(digits(), "9999");
    EXPECT_FALSE(Find("eloGain"));
    EXPECT_EQ(TakeLog(), "");

    Run("elo.viewState = { InitialValue: 1480, TargetValue: 1495 }");
    Play(1s);
    Run("elo.viewState = { InitialValue: 1480, TargetValue: 1495 }");
    Play(500ms);
    EXPECT_EQ(digits(), "1495");
    EXPECT_TRUE(Find("eloGain"));
    // The target comes first here and the starting value second, as the digits end on 1200. Both
    // runs since the last TakeLog together leave one "set".
    Run("elo.setupCounter(1200, 0)");
    Play(5s);
    EXPECT_EQ(digits(), "1200");
    EXPECT_EQ(TakeLog(), "set");
}

TEST_F(Counters, AnInterruptedCountGoesOnFromItsTargetAndNeverCallsBack) {
    Show("CurrencyHeader { id: header; value: 5; rechargeableEnergy: 8 }");
    EXPECT_EQ(Run("header.text"), "5/8");
    Run("header.counter.setTargetValue(100, () => log('first'))");
    Play(200ms);
    EXPECT_THAT(Number("header.counter.shown"), testing::AllOf(testing::Gt(5), testing::Lt(100)));
    // The new count starts from the old target, 100, not from the number shown at that moment, and
    // the first callback is dropped.
    Run("header.counter.setTargetValue(200, () => log('second'))");
    Play(50ms);
    EXPECT_GE(Number("header.counter.shown"), 100);
    Play(700ms);
    EXPECT_EQ(Run("header.text"), "200");
    EXPECT_EQ(TakeLog(), "second");
}

TEST_F(Counters, ABarFillsOnlyWhenItsStateSaysSo) {
    Show("ProgressBarView { id: bar; viewState: ({ Min: 100, Max: 200, CurrentValue: 125, IncludeAnimation: "
         "true }) }");
    // (125 - 100) / (200 - 100) = 0.25, reached at once: the first state isn't animated even
    // though it asks for it.
    EXPECT_EQ(Number("bar.fraction"), 0.25);
    Run("bar.viewState = { Min: 100, Max: 200, CurrentValue: 150, IncludeAnimation: false }");
    EXPECT_EQ(Number("bar.fraction"), 0.5);
    Run("bar.viewState = { Min: 100, Max: 200, CurrentValue: 200, IncludeAnimation: true }");
    Play(200ms);
    EXPECT_LT(Number("bar.fraction"), 1);
    Play(400ms);
    EXPECT_EQ(Number("bar.fraction"), 1);
}

TEST_F(Counters, OnboardingCompletesOnce) {
    Show(R"(OnboardingProgressBarView {
        id: bar; viewState: ({ InitialProgress: 0.33, TargetValue: 0.66 })
        onOnboardingProgress: log("progress"); onOnboardingCompleted: log("completed") })");
    for (int fill = 0; fill < 3; ++fill) {
        Play(1s);
        Run("bar.setOnboardingProgressFill(1)");
    }
    EXPECT_EQ(TakeLog(), "progress completed");
    // A null target empties the bar, whatever InitialProgress says.
    Run("bar.viewState = { InitialProgress: 0.5, TargetValue: null, InstantView: true }");
    EXPECT_EQ(Number("bar.fraction"), 0);
}

TEST_F(Counters, ATimerTextRestartsWithNewSeconds) {
    Show("TimerText { id: timer; seconds: 10; onElapsed: log('elapsed') }");
    Play(5500ms);
    EXPECT_EQ(Run("timer.text"), "0m 4s");
    Run("timer.seconds = 3700");
    // 3700 - 3600 leaves 100 seconds, so nothing may fire yet, not even the end of the first 10
    // seconds.
    Advance(1h);
    EXPECT_EQ(TakeLog(), "");
    Advance(1h);
    EXPECT_EQ(TakeLog(), "elapsed");
}

} // namespace
} // namespace Chess::Testing
