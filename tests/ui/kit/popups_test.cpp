/*
 * Opens popups, error panels and dialogs, taps or scripts them, and checks what their openers are
 * told and when. The popup tests go through the UI manager with a request that carries a callback,
 * and tap items by name. The dialog tests call show, hide and killAnimations on one dialog and
 * read the order of callbacks, signals and listeners from the log. The brisk dialog is also
 * measured along its motion, at fixed moments from the start of a sequence.
 */
#include "kit_support/kit_test.h"
#include "ui/framework/view/view.h"
#include "ui/kit/choice/choice_popups.h"
#include "ui/kit/panels/dialog_view_queue.h"
#include "ui/kit/panels/error_panel_view_model.h"
#include "ui/kit/tournament_popups/tournament_popup_view_models.h"

namespace Chess::Testing {
namespace {

struct Popups : KitTest {
    // The corner item lies outside the popups' cards, so a tap on it stands for a tap beside the
    // popup.
    Popups() { Show("Backdrop {} Item { objectName: 'corner'; x: 20; y: 20 }"); }

    // The second played lets the popup finish coming in, so that later taps meet a settled view.
    void Open(const QString& tag, HandOver data) {
        Ui.ShowPopup(tag, std::move(data));
        Play(1s);
        Shot(tag);
    }
    // Reports the state a second after the tap, so that a popup that is leaving has had time to
    // go.
    bool StaysOpenAfter(const QString& tap) {
        Tap(tap);
        Play(1s);
        return !Ui.CurrentPopup().isEmpty();
    }

    UIManager& Ui = Get<UIManager>();
};

TEST_F(Popups, AnErrorFadesAwayByItselfAndASecondIsDropped) {
    Ui.ShowPanel(ErrorPanelViewModel::Tag, "First");
    Play(2s);
    // The first error fades about 3 s after it was shown. The second call, at 2 s, neither changes
    // its text nor gives it more time: it is nearly gone at 2.95 s and closed by 3.1 s.
    Ui.ShowPanel(ErrorPanelViewModel::Tag, "Second");
    EXPECT_EQ(Find("errorText")->property("text"), "First");
    EXPECT_EQ(Find("errorCard")->opacity(), 1);
    Play(950ms);
    EXPECT_LT(Find("errorCard")->opacity(), 0.1);
    Play(150ms);
    EXPECT_FALSE(Ui.IsOpen(ErrorPanelViewModel::Tag));
}

TEST_F(Popups, OnlyATappedAndConfirmedChoiceIsReported) {
    QStringList reported;
    const auto request = [&](const QString& current) {
        return ChoiceRequest{current, [&](const QString& id) { reported << id; }};
    };
    Open(ClanLogoChoicePopupViewModel::Tag, request("1"));
    Tap("choice_2");
    // A later tap takes the highlight from the earlier one, so only the last choice is confirmed.
    Tap("choice_7");
    EXPECT_EQ(Find("choice_2")->property("highlighted"), false);
    EXPECT_FALSE(StaysOpenAfter("selectButton"));

    Open(ClanLogoChoicePopupViewModel::Tag, request("no such logo"));
    Tap("choice_3");
    // A choice was tapped but the popup is closed from outside, so nothing is reported. That is
    // why three openings leave two entries at the end.
    EXPECT_FALSE(StaysOpenAfter("corner"));

    Open(FlagChoicePopupViewModel::Tag, request("PL"));
    ASSERT_TRUE(Find("choice_PL")) << "scrolled into view";
    EXPECT_EQ(Find("choice_PL")->property("highlighted"), true);
    Tap("selectButton");
    EXPECT_EQ(reported, QStringList({"7", ""}));
}

TEST_F(Popups, TimeIsUpTellsItsOpenerHoweverItIsClosed) {
    int closed = 0;
    for (const QString tap : {"okButton", "closeButton", "corner"}) {
        Open(TournamentTimeIsUpPopupViewModel::Tag,
             TournamentTimeIsUpPopupViewModel::Request{[&] { ++closed; }});
        // A tap on the notice itself must not close it. Checking this first also shows that the
        // popup was open before the closing tap.
        EXPECT_TRUE(StaysOpenAfter("noticeText"));
        EXPECT_FALSE(StaysOpenAfter(tap));
    }
    // One call for each way out; a button that reported both its tap and the closing would raise
    // the count.
    EXPECT_EQ(closed, 3);
}

TEST_F(Popups, QuittingATournamentIsLeftToTheOpener) {
    int quits = 0;
    Open(TournamentExitPopupViewModel::Tag, TournamentExitPopupViewModel::Request{[&] { ++quits; }});
    // Quitting runs the callback and leaves the popup open, since closing is the opener's affair.
    // Keeping on playing closes it without another call, so the count stays at one.
    EXPECT_TRUE(StaysOpenAfter("quitButton"));
    EXPECT_FALSE(StaysOpenAfter("keepPlayingButton"));
    EXPECT_EQ(quits, 1);
}

struct Dialogs : KitTest {
    Dialogs() {
        Show(R"(
            DialogView {
                id: dialog
                objectName: "dialog"
                Component.onCompleted: setVisibilityChangeListener({
                    onDialogShow: shown => log("appeared:" + shown.objectName),
                    onDialogHide: hidden => log("went:" + hidden.objectName)
                })
                onShown: log("shown")
                onHidden: log("hidden")
            })");
    }

    // Find passes over a hidden dialog and gives null, so this may be used only while the dialog
    // is up.
    QQuickItem& Dialog() { return *Find("dialog"); }
};

TEST_F(Dialogs, KillingTheMotionEndsItAtOnceAndItsCallbackStillRuns) {
    Run("dialog.show(() => log('show action'))");
    Play(100ms);
    // The listener hears of the dialog when it starts to appear, while the callback and the shown
    // signal wait for the end of the motion.
    EXPECT_EQ(TakeLog(), "appeared:dialog");
    EXPECT_FALSE(Dialog().property("interactable").toBool());
    Run("dialog.killAnimations()");
    EXPECT_EQ(TakeLog(), "show action shown");
    EXPECT_TRUE(Dialog().property("interactable").toBool());
    EXPECT_EQ(Number("dialog.children[1].scale"), 1);

    Run("dialog.hide(() => log('hide action'))");
    Play(100ms);
    Run("dialog.killAnimations()");
    EXPECT_EQ(TakeLog(), "hide action went:dialog hidden");
    EXPECT_FALSE(Find("dialog"));
    // With no motion left, a second kill must do nothing. The second played after it would bring
    // out a callback that was still waiting.
    Run("dialog.killAnimations()");
    Play(1s);
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(Dialogs, ADialogTakenOffTheScreenMidShowStillRunsItsCallbackOnce) {
    Run("dialog.show(() => log('show action'))");
    Play(100ms);
    TakeLog();
    // Releasing the view ends the show on the spot: the callback and the signal come before any
    // more time is played.
    qobject_cast<View*>(&Dialog())->Release();
    EXPECT_EQ(TakeLog(), "show action shown");
    Play(1s);
    EXPECT_EQ(TakeLog(), "");
}

// The brisk dialog for views, sampled on whole frames of its 0.25 s sequences, eased in-out sine as a whole.
struct BriskDialogs : KitTest {
    // The replaced function logs "buttons gone" if the dialog is already invisible. A plain
    // "buttons" in the checks below therefore proves that the buttons were reset while it could
    // still be seen.
    BriskDialogs() {
        Show(R"(
            MVVMDialogView {
                id: dialog
                objectName: "dialog"
                function resetButtonsInteractability() { log("buttons" + (visible ? "" : " gone")) }
                onShown: log("shown")
                onHidden: log("hidden")
            })");
    }

    struct Sample {
        // Counted from the start of the sequence, not from the sample before.
        Duration At;
        double Scale;
        double Alpha;
    };
    // Plays the sequence under way to its end, checking it at each sample, and that it takes no input before.
    void Expect(std::initializer_list<Sample> samples) {
        Duration played{};
        for (const Sample& sample : samples) {
            // Plays only the gap since the last sample: 48, 128 and 208 ms are played as 48, 80
            // and 80, and the rest up to 256 ms follows after the loop.
            Play(sample.At - played);
            played = sample.At;
            EXPECT_NEAR(Scale(), sample.Scale, 0.005) << sample.At.count() << " ms";
            EXPECT_NEAR(Alpha(), sample.Alpha, 0.005) << sample.At.count() << " ms";
            EXPECT_FALSE(IsInteractable()) << sample.At.count() << " ms";
        }
        Play(Sequence - played);
    }
    // Leaves a settled dialog and an empty log, as a test of hiding needs them.
    void Shown() {
        Run("dialog.show()");
        Play(Sequence);
        TakeLog();
    }

    double Scale() { return Number("dialog.children[1].scale"); }
    double Alpha() { return Number("dialog.children[1].opacity"); }
    bool IsInteractable() { return Run("dialog.interactable").toBool(); }
    bool IsVisible() { return Run("dialog.visible").toBool(); }

    // The first frame after the quarter second.
    static constexpr Duration Sequence = 256ms;
};

TEST_F(BriskDialogs, ShowingGrowsPastTheSizeInAFifthOfASecondAndTakesInputOnlyWhenSettled) {
    Run("dialog.show(() => log('show action, input ' + dialog.interactable))");
    EXPECT_EQ(Scale(), 0.3);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_TRUE(IsVisible());
    // At 128 of 250 ms the sine ease stands at 0.519, which is 130 ms into the sequence. Alpha
    // takes 200 ms, so it is 130 / 200 = 0.649. The scale goes from 0.3 towards 1.08 in the same
    // time: 0.3 + 0.649 × 0.78 = 0.806. The last 50 ms bring it back to 1.
    Expect({{48ms, 0.386, 0.110}, {128ms, 0.806, 0.649}, {208ms, 1.027, 1}, {240ms, 1.002, 1}});
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_TRUE(IsInteractable());
    EXPECT_EQ(TakeLog(), "show action, input true shown");
    Play(1s);
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(BriskDialogs, HidingSwellsThenShrinksAndFadesAndLetsGoOnlyAtTheEnd) {
    Shown();
    Run("dialog.hide(() => log('hide action, input ' + dialog.interactable))");
    EXPECT_FALSE(IsInteractable()) << "a tap while it leaves would act twice";
    // The show's steps in reverse: 50 ms up to 1.08, then 200 ms down to 0.3 while alpha fades. At
    // 128 ms the ease is 80 ms into the second step, so alpha is 1 - 80 / 200, about 0.6.
    Expect({{48ms, 1.035, 1}, {128ms, 0.769, 0.602}, {208ms, 0.366, 0.084}});
    EXPECT_EQ(TakeLog(), "hide action, input false buttons hidden") << "let go after the buttons";
    EXPECT_FALSE(IsVisible());

    Shown();
    // The callback may be null. The last argument keeps the dialog visible after the motion, so it
    // must be shrunk, clear and closed to input instead.
    Run("dialog.hide(null, true, false)");
    Play(200ms);
    EXPECT_TRUE(IsVisible());
    EXPECT_EQ(TakeLog(), "");
    Play(Sequence - 200ms);
    EXPECT_EQ(TakeLog(), "buttons hidden");
    EXPECT_TRUE(IsVisible()) << "kept, only shrunk away";
    EXPECT_NEAR(Scale(), 0.3, 1e-9);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(IsInteractable());
}

TEST_F(BriskDialogs, AShowDuringAHideEndsShownAndKillingAHideEndsItAtOnce) {
    Shown();
    Run("dialog.hide(() => log('hide action'))");
    Play(96ms);
    Run("dialog.show(() => log('show action'))");
    // The new show first ends the running hide completely, with its callback and signals, and then
    // starts from its own first values. The late end of the hide can thus not close the dialog
    // again.
    EXPECT_EQ(TakeLog(), "hide action buttons hidden") << "the hide's callback still runs";
    EXPECT_EQ(Scale(), 0.3);
    EXPECT_EQ(Alpha(), 0);
    Play(Sequence);
    EXPECT_EQ(TakeLog(), "show action shown");
    EXPECT_TRUE(IsVisible()) << "the later show wins";
    EXPECT_TRUE(IsInteractable());

    Run("dialog.hide(() => log('hide action'))");
    Play(96ms);
    Run("dialog.killAnimations()");
    // Killing jumps to the end of the hide, so the scale is the final 0.3 and not the one reached
    // at 96 ms.
    EXPECT_EQ(TakeLog(), "hide action buttons hidden");
    EXPECT_FALSE(IsVisible());
    EXPECT_NEAR(Scale(), 0.3, 1e-9);
    Run("dialog.killAnimations()");
    Play(1s);
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(BriskDialogs, WithoutAnimationItComesAndGoesAtOnce) {
    Run("dialog.show(() => log('show action'), false)");
    // No time is played in this test: with the second argument false, callback and signals must
    // come before the call returns.
    EXPECT_EQ(TakeLog(), "show action shown");
    EXPECT_TRUE(IsInteractable());
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(Alpha(), 1);
    Run("dialog.hide(() => log('hide action'), false)");
    EXPECT_EQ(TakeLog(), "hide action buttons hidden");
    EXPECT_FALSE(IsVisible());
    EXPECT_FALSE(IsInteractable());
}

} // namespace
} // namespace Chess::Testing

namespace Chess::Testing {
namespace {

TEST_F(Popups, ADialogQueueStartsEmptyOverItsOverlayAndItsListenerCanBeCleared) {
    Show(R"(Item { id: overlay
                   DialogViewQueue { id: queue; overlay: overlay
                                     Component.onCompleted: setOnQueueEmptyListener(() => log("empty")) } })");
    EXPECT_EQ(Run("queue.count === 0 && !queue.isAnyDialogActive && queue.overlay === overlay"), true);
    EXPECT_EQ(Run("queue.hasOnQueueEmptyListener"), true);
    Run("queue.clearOnQueueEmptyListener()");
    EXPECT_EQ(Run("queue.hasOnQueueEmptyListener"), false);
    Run("queue.setOnQueueEmptyListener(3)");
    EXPECT_EQ(Run("queue.hasOnQueueEmptyListener"), false) << "only a function is a listener";
    // Neither starting empty nor changing the listener counts as the queue becoming empty.
    EXPECT_EQ(TakeLog(), "");

    auto overlay = std::make_unique<QQuickItem>();
    DialogViewQueue queue(overlay.get());
    // The queue does not own its overlay. When the overlay goes first, the queue must give null
    // and not a dangling pointer.
    overlay.reset();
    EXPECT_EQ(queue.Overlay(), nullptr);
}

} // namespace
} // namespace Chess::Testing
