/*
 * Puts a turn clock widget through simulated time and checks what it shows, plays and vibrates.
 * Each test hands it a state through `Apply`, moves the time with `Advance`, then compares the
 * widget's state and the counts kept by the fakes.
 */
#include "core/player/storages.h"
#include "fixture/game_test.h"
#include "ui/kit/game_widgets/turn_clock.h"

namespace Chess::Testing {
namespace {

using enum FreezeReasonType;

struct TurnClocks : GameTest {
    void Apply(int milliseconds, FreezeReasonType reason = Undefined, bool isPlayer = true) {
        Watch->UpdateState({.Freeze = reason != Undefined,
                            .FreezeReason = reason,
                            .Visible = true,
                            .LeftMilliseconds = milliseconds},
                           "Offline", isPlayer);
    }

    std::unique_ptr<TurnClock> Watch = Make<TurnClock>();
    // Initialized from `Watch`, so it has to be declared after it.
    const TurnClockViewState& Shown = Watch->State();
};

TEST_F(TurnClocks, TheLastTenSecondsEachSoundAndShakeButVibrateOnce) {
    Apply(11000);
    EXPECT_FALSE(Shown.IsRunningOut);
    // From 11 s to 8 s the clock reaches 10, 9 and 8, hence three shakes and three sounds.
    Advance(3s);
    EXPECT_EQ(Shown.TimeText, "00:08");
    EXPECT_EQ(Shown.ShakeCount, 3);
    EXPECT_EQ(Fakes.Audio.Played.count("clock_alert"), 3);
    EXPECT_EQ(Fakes.Device.Vibrations, 1);

    Apply(10999);
    EXPECT_EQ(Fakes.Device.Vibrations, 2) << "a new state vibrates at once";
}

TEST_F(TurnClocks, NeitherTheOpponentsClockNorASwitchedOffPhoneVibrates) {
    Apply(9000, Undefined, false);
    Advance(3s);
    Get<PrefsStorage>().VibrationEnabled.Set(false);
    Apply(9000);
    Advance(3s);
    EXPECT_EQ(Fakes.Device.Vibrations, 0);
}

TEST_F(TurnClocks, AFrozenClockStandsStill) {
    Apply(5000, Disconnected);
    Advance(3s);
    EXPECT_EQ(Shown, (TurnClockViewState{"00:05", "Offline", true, true, true, 1}));

    Apply(300'000);
    // The one second that comes with this reason isn't shown: the clock keeps the 05:00 of the
    // 300,000 ms before it.
    Apply(1000, GameNotStarted);
    Advance(3s);
    EXPECT_EQ(Shown, (TurnClockViewState{"05:00", "", true, false, true, 1}));
}

} // namespace
} // namespace Chess::Testing
