/*
 * Puts small QML scenes on screen, moves time on and checks where their motion has got to. A test
 * shows its scene, drives it with Run, lets Play pass the time and then reads properties back or
 * takes the words that the scene's handlers gave to log. TakeLog joins those words with spaces and
 * empties the log, so a check sees just what came since the last one. The moments looked at lie a
 * little before or after the end of a motion, so small changes to durations can move a check into
 * another phase.
 */
#include "kit_support/kit_test.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <numbers>

namespace Chess::Testing {
namespace {

using Motion = KitTest;

TEST_F(Motion, ASlidingCardLeavesAfterItsTimeUnlessHeld) {
    Show(R"(SlidingCard { id: card; height: 300; interactiveWhileEntering: false
                          onShown: log("shown"); onClosed: log("closed") })");
    Run("card.show(5000)");
    Play(300ms);
    EXPECT_EQ(Run("card.enabled"), false);
    Play(5s);
    // At 5.3 s the card still rests at shownY, so its five seconds are not counted from the call
    // to show. By 6.3 s it has gone.
    EXPECT_EQ(Run("card.enabled && card.y === card.shownY"), true);
    Play(1s);
    EXPECT_EQ(TakeLog(), "shown closed");

    Run("card.show(5000)");
    Play(1s);
    // Without the hold, a "closed" would stand between the two "shown" below. The hide that the
    // next show overtakes reports nothing either, so the single "closed" belongs to the card shown
    // with -30.
    Run("card.hold()");
    Play(10s);
    Run("card.hide(); card.show(-30)");
    Play(2s);
    EXPECT_EQ(TakeLog(), "shown shown closed") << "an expired card comes and goes";
    EXPECT_EQ(Run("card.visible"), false);
}

TEST_F(Motion, ANotificationsEarlierAutoHideIsCancelled) {
    Show("BaseNotificationController { id: card; onClosed: log('closed') }");
    Run("card.notify(3000)");
    Play(2s);
    // A notice of zero time sets no hiding of its own and calls off the one that was due at 3 s.
    // Nothing closes in the 5 s that follow.
    Run("card.notify(0)");
    Play(5s);
    EXPECT_EQ(TakeLog(), "");
    Run("card.notify(3000)");
    Play(3600ms);
    EXPECT_EQ(TakeLog(), "closed");
}

TEST_F(Motion, APointFlightCompletesAfterThePulseUnlessHidden) {
    Show(R"(Item { id: goal; x: 900; y: 100 }
            PointFlight { id: flight; x: 500; y: 900; target: goal; onAnimationComplete: log("done") })");
    Run("flight.startAnimation()");
    Play(1300ms);
    EXPECT_GT(Number("goal.scale"), 1.3);
    EXPECT_FALSE(Find("flyingPoint"));
    // Hiding the flight in the middle of the pulse must put the goal back to scale 1, or it would
    // stay swollen, and must drop the completion.
    Run("flight.visible = false");
    Play(1s);
    EXPECT_EQ(Number("goal.scale"), 1);
    EXPECT_EQ(TakeLog(), "");

    Run("flight.visible = true; flight.startAnimation()");
    Play(1650ms);
    // With no target there is nothing to pulse, yet the flight must still complete. The two runs
    // since the log was last empty give "done" twice.
    Run("flight.target = null; flight.startAnimation()");
    Play(1100ms);
    EXPECT_EQ(TakeLog(), "done done");
}

TEST_F(Motion, ANamedAnimationAlwaysFinishes) {
    Show(R"(NamedAnimation {
        id: figure; visible: false; onFinished: name => log(name)
        clips: ({ wave: wave, empty: empty })
        ScaleTo { id: wave; target: figure; to: 2; duration: 1000 }
        SequentialAnimation { id: empty } })");
    // A name without a clip and a clip without steps still report that they finished, so whoever
    // waits for the end is not left waiting.
    for (const QString name : {"wave", "unknown", "empty"}) {
        Run("figure.play('" + name + "', false)");
        Play(3s);
        EXPECT_EQ(TakeLog(), name);
    }
    // Looped, the 1000 ms clip reports at 1 s and 2 s. The third round is stopped at 2.5 s and
    // reports nothing.
    Run("figure.play('wave', true)");
    Play(2500ms);
    Run("figure.stop()");
    Play(3s);
    EXPECT_EQ(TakeLog(), "wave wave");
}

TEST_F(Motion, ASecondEmojiGetsItsFullTime) {
    Show("EmojiView { id: emoji }");
    Run("emoji.show('crown', 4)");
    Play(3s);
    Run("emoji.show('star', 4)");
    // The crown's own 4 s would run out 1 s after the star appears. The bubble is still there at
    // 3.9 s, so the second show replaced that deadline.
    Play(3900ms);
    EXPECT_TRUE(Find("emojiBubble"));
    Play(700ms);
    EXPECT_FALSE(Find("emojiBubble"));
}

TEST_F(Motion, LoopsRestWhenHidden) {
    Show(R"(Item { id: host; scale: 2; PulsingAnimation {} }
            Item { id: faded; FadeAnimation { fadeOut: false; looped: false } }
            CPUThinkAnimation { id: thinking; isAnimating: true })");
    Play(330ms);
    // The pulse works on the host's own scale: 2.12 is 1.06 times 2. For the same reason it must
    // come back to 2 when hidden, and not to 1.
    EXPECT_NEAR(Number("host.scale"), 2.12, 0.02);
    EXPECT_GT(Find("dot1")->opacity(), 0.8);
    EXPECT_NEAR(Number("faded.opacity"), 0.16, 0.02);
    Run("host.visible = false; thinking.isAnimating = false");
    Play(2s);
    EXPECT_EQ(Number("host.scale"), 2);
    EXPECT_EQ(Find("dot1")->opacity(), 0);
    // This fade runs once and was not hidden, so it has simply reached its end.
    EXPECT_EQ(Number("faded.opacity"), 1);
}

// Each showing deals the sparkles a new order: the one that blinks first is not always the same.
TEST_F(Motion, SparklesTakeTurnsInANewOrderEachTimeTheyShow) {
    // With a spinner, so that frames are drawn while the sparkles wait.
    Show("Item { width: 400; height: 400; AnimateGoldParticles { id: sparkles; count: 6 } LoadingIndicator "
         "{} }");
    // Lists the indexes of the sparkles that are lit, joined by commas. Children without an index
    // are not sparkles and are left out.
    const QString blinking =
        "Array.from(sparkles.children).filter(s => s.index !== undefined && s.opacity > 0)"
        ".map(s => s.index).join()";
    QStringList firsts;
    for (int showing = 0; showing < 6; ++showing) {
        Play(560ms);
        firsts << Run(blinking).toString();
        Play(2s);
        Run("sparkles.visible = false");
        Play(100ms);
        EXPECT_EQ(Run(blinking).toString(), "");
        Run("sparkles.visible = true");
    }
    // One digit means that exactly one sparkle is lit at 560 ms. None lit gives an empty text, and
    // two give something like "1,3"; both fail.
    EXPECT_EQ(firsts.filter(QRegularExpression("^\\d$")).size(), firsts.size())
        << firsts.join(' ').toStdString();
    // If all six were equally likely to come first, the same one six times running would turn up
    // about once in 6^5 = 7776 runs.
    EXPECT_GT(QSet(firsts.begin(), firsts.end()).size(), 1) << firsts.join(' ').toStdString();
}

// It eases away from where it rests, and back the same way: halfway through either leg it is still close to
// it.
TEST_F(Motion, AWiggleComesBackAsItWent) {
    Show("Item { transform: FirstUseArrowAnimation { id: wiggle; playing: true } }");
    // The legs take 500 ms, so 250 ms and 750 ms are their middles. An ease that was even on both
    // sides would be half way along by then.
    Play(250ms);
    EXPECT_LT(Number("wiggle.x"), 1);
    Play(500ms);
    EXPECT_LT(Number("wiggle.x"), 1);
}

TEST_F(Motion, EachDelayedTriggerWaitsByItself) {
    Show("DelayedEventTrigger { id: trigger; onTriggered: log('go') }");
    Run("trigger.triggerDelayed()");
    Play(300ms);
    // The calls are 300 ms apart and so are their answers. With one shared timer the second call
    // would put the first one off, and a "go" would be lost.
    Run("trigger.triggerDelayed()");
    Play(300ms);
    EXPECT_EQ(TakeLog(), "go");
    Run("trigger.raiseTriggers()");
    EXPECT_EQ(TakeLog(), "go") << "raised at once, beside the wait";
    Play(300ms);
    EXPECT_EQ(TakeLog(), "go");
}

TEST_F(Motion, AFadeCameraCoversItsParentWhileDark) {
    Show("Item { width: 400; height: 400; FadeCamera { id: cover } }");
    QStringList seen;
    // The empty first entry looks at the cover before any call. No time is played between a call
    // and its check, so the cover must change at once.
    for (const QString call : {"", "setOverlay(true)", "whiten()", "darken()", "setOverlay(false)"}) {
        if (!call.isEmpty()) {
            Run("cover." + call);
        }
        seen << Run("cover.visible && cover.width === 400 ? 'dark' : 'clear'").toString();
    }
    EXPECT_EQ(seen.join(' '), "clear dark clear dark clear");
}

TEST_F(Motion, ARestWaitsOnTheGameClockAndStopsWhenAsked) {
    // The handler logs false because the rest has already stopped when it reports. That lets
    // restart begin a new wait from inside the handler: beats fall at about 500 and 1000 ms.
    Show("Rest { id: rest; running: true; time: 500; onFinished: { log('beat ' + running); restart() } }");
    Play(400ms);
    EXPECT_EQ(TakeLog(), "");
    Play(200ms);
    EXPECT_EQ(TakeLog(), "beat false");
    EXPECT_TRUE(Run("rest.running").toBool());
    Play(500ms);
    EXPECT_EQ(TakeLog(), "beat false");
    Run("rest.time = 100; rest.running = false");
    Play(1s);
    EXPECT_EQ(TakeLog(), "");
    Run("rest.start()");
    Play(150ms);
    EXPECT_EQ(TakeLog(), "beat false");
}

TEST_F(Motion, ADimmedClockIsSeenInItsDimColourAndFadesOnItsEase) {
    Show(R"(ClockView { id: clock; text: "00:42"; shown: false; dimsPlate: false; dimmedTextOpacity: 0.4
                        fadeEasing: Easing.InSine })");
    // The tint shows only in what is drawn, so this takes a new frame and reads one pixel of it.
    const auto dialColour = [&] {
        const QImage frame = Shot();
        const QQuickItem* dial = Find("clockDial");
        // A point of the face, left of the hands.
        return frame.pixelColor(dial->mapToScene({dial->width() * 0.34, dial->height() * 0.56}).toPoint());
    };
    Run("clock.shown = true");
    Play(100ms);
    // A sine ease in stands at 1 - cos(t × π/2). Half way through the fade that is about 0.29,
    // where a straight fade would have 0.5.
    EXPECT_NEAR(Find("clockFace")->opacity(), 1 - std::cos(std::numbers::pi / 4), 0.05) << "sine in";
    Play(200ms);
    const QColor bright = dialColour();
    ASSERT_EQ(Find("dimmedDial"), nullptr);

    Run("clock.dim = true");
    // The text dims at once, without a frame played, while the dial is given time to fade.
    EXPECT_EQ(Find("clockText")->opacity(), 0.4);
    Play(300ms);
    const QColor dimmed = dialColour();
    // Dimming multiplies the channels by a colour: a red of 200 comes down to 200 × 96 / 255,
    // about 75. The margin of 2 allows for rounding.
    EXPECT_NEAR(dimmed.red(), bright.red() * 96 / 255, 2);
    EXPECT_NEAR(dimmed.green(), bright.green() * 78 / 255, 2);
    EXPECT_NEAR(dimmed.blue(), bright.blue() * 78 / 255, 2);

    Run("clock.dim = false");
    Play(300ms);
    EXPECT_EQ(dialColour(), bright);
    EXPECT_EQ(Find("clockText")->opacity(), 1);
}

} // namespace
} // namespace Chess::Testing
