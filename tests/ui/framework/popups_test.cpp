/*
 * Exercises the three kinds of overlay, which follow different rules: panels stay until closed or
 * until their owner's lifetime is renewed, popups take turns on screen, and dialogs stack. Close
 * handlers and completions append to one shared event list, so the tests check their order as well
 * as whether they ran. Hiding takes time on a clock that the tests advance themselves, which lets
 * them look at the state halfway through a hide. The simple popup tests go one level up and answer
 * questions through the view model.
 */
#include "ui/framework/navigation/scene_manager.h"
#include "ui/framework/popups/dialog_manager.h"
#include "ui/framework/simple_popup/simple_popup_view_model.h"
#include "ui_support/screen_test.h"

namespace Chess::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PopupsTest : ScreenTest {
    PopupsTest() {
        for (const char* name : {"A", "B", "C"}) {
            Window->AddStandIn(name);
        }
    }
    std::function<void()> Note(const QString& event) {
        // The event is captured by value because the handler runs long after the caller's string
        // is gone.
        return [this, event] { Events << event; };
    }
    // Settles first, so that the view model read is the one whose popup has had time to start.
    SimplePopupViewModel& Question() {
        Settle();
        return Get<SimplePopupViewModel>();
    }

    QStringList Events;
};

// The second show changes neither the data nor the handler, and closing all popups leaves the
// panel open. On closing, the completion runs before the handler given at the show. By the second
// close the panel is gone, so that call's completion is not run.
TEST_F(PopupsTest, APanelIsMadeOnceAndKeepsItsFirstCloseHandler) {
    Ui().ShowPanel("A", 1, Note("first"));
    Ui().ShowPanel("A", 2, Note("second"));
    EXPECT_EQ(Window->DataOf("A").As<int>(), 1);
    Ui().CloseAllPopups();
    EXPECT_THAT(Window->OpenViews(), ElementsAre("A"));

    Ui().ClosePopup("A", Note("complete"));
    Ui().ClosePopup("A", Note("never"));
    EXPECT_THAT(Events, ElementsAre("complete", "first"));
    EXPECT_TRUE(Logged("Panel A must be created first!"));
    EXPECT_FALSE(Logged("Close panel = A"));
    EXPECT_THROW(Ui().ShowPopup("Unknown"), std::logic_error);
    EXPECT_FALSE(Ui().IsOverlayVisible());
}

// The using declaration makes RenewLifetime callable from the tests, which stands for a screen
// getting its next view.
struct Screen : LifetimeOwner {
    using LifetimeOwner::RenewLifetime;
};

TEST_F(PopupsTest, APanelOfAScreenGoesWithTheScreensView) {
    Screen game;
    Screen rooms;
    Ui().ShowPanelFor(game, "A", 1, Note("A closed"));
    Ui().ShowPanelFor(rooms, "A", 2);
    Ui().ShowPanel("B", {}, Note("B closed"));
    Settle();
    EXPECT_THAT(Window->OpenViews(), ElementsAre("A", "B"));
    EXPECT_EQ(Window->DataOf("A").As<int>(), 1);

    // The first screen owns it; the one whose request was dropped does not.
    rooms.RenewLifetime();
    EXPECT_TRUE(Ui().IsOpen("A"));
    game.RenewLifetime();
    EXPECT_FALSE(Ui().IsOpen("A"));
    EXPECT_THAT(Window->OpenViews(), ElementsAre("B"));

    // Shown again by the screen's next view, it outlives the view before and goes with this one.
    Ui().ShowPanelFor(game, "A", 3);
    // Closing by hand must also end the tie made by the show before, so that the panel shown next
    // belongs to the game's current lifetime and goes at the next renewal.
    Ui().ClosePanel("A");
    Ui().ShowPanelFor(game, "A", 4);
    {
        // This owner is destroyed at the end of the block, after its panel was already closed, and
        // that must not disturb A.
        Screen popup;
        Ui().ShowPanelFor(popup, "C");
        Ui().ClosePanel("C");
    }
    EXPECT_TRUE(Ui().IsOpen("A"));
    Ui().ClosePanel("B");
    game.RenewLifetime();
    EXPECT_THAT(Events, ElementsAre("A closed", "B closed"));
    EXPECT_FALSE(Ui().IsOpen("A"));
}

// B is requested while A is up, so A starts to hide. C arrives 1 ms before that ends and waits
// behind B without pushing it out: B is still open ten seconds later, and C follows once B is
// closed.
TEST_F(PopupsTest, OnePopupShowsAtATimeAndNoneIsLost) {
    Ui().ShowPopup("A", {}, Note("A"));
    Ui().ShowPopup("B", {}, Note("B"));
    Advance(UIManager::PopupHideDuration - 1ms);
    Ui().ShowPopup("C", {}, Note("C"));
    EXPECT_THAT(Window->OpenViews(), ElementsAre("A"));
    Advance(10s);
    EXPECT_THAT(Window->OpenViews(), ElementsAre("B"));

    Ui().ClosePopup("B", Note("B hidden"));
    Window->FinishTransition();
    EXPECT_THAT(Window->OpenViews(), ElementsAre("C"));
    EXPECT_THAT(Events, ElementsAre("A", "B hidden", "B"));
}

// The banner does not come back between A and B: both popups ask for it to hide, and the one show
// comes when B closes with nothing waiting.
TEST_F(PopupsTest, TheBannerIsAwayWhileAPopupIsUp) {
    QObject::connect(&Get<BannerRequests>(), &BannerRequests::HideBanner, Note("hide"));
    QObject::connect(&Get<BannerRequests>(), &BannerRequests::ShowBannerAd, Note("show"));
    Ui().ShowPopup("A");
    Ui().ShowPopup("B");
    Window->FinishTransition();
    Ui().ClosePopup("B");
    EXPECT_THAT(Events, ElementsAre("hide", "hide", "show"));
}

// A is still hiding when everything is closed, so its completion is dropped, yet the task waiting
// on it finishes. The repeated request for B adds no second handler, which is why B is noted once.
TEST_F(PopupsTest, ClosingAllEndsEveryWaitAndDropsPendingCompletions) {
    const Task<> first = Ui().ShowPopupAndWait("A");
    Ui().ClosePopup("A", Note("hidden"));
    Ui().ShowPopup("B", {}, Note("B"));
    Ui().ShowPopup("B", {}, Note("B again"));
    EXPECT_FALSE(first.isReady());
    Ui().CloseAllPopups();
    Advance(1s);
    EXPECT_TRUE(first.isReady());
    EXPECT_THAT(Events, ElementsAre("B"));
    EXPECT_THAT(Window->OpenViews(), IsEmpty());
}

// A close action that brings a popup back, as an offer brings back the board it came from, does so after a
// close of its own, but not over the next screen when a change of screen closes everything.
TEST_F(PopupsTest, APopupThatAClosingAllBringsBackIsClosedUnseenAndAPlainCloseShowsIt) {
    // Builds a close action that notes itself and shows the given popup again. The new popup's own
    // action merely leaves a note, so the chain ends after one round.
    const auto bringsBack = [this](const QString& tag) {
        return [this, tag] {
            Events << tag + " brought back";
            Ui().ShowPopup(tag, {}, Note(tag + " closed"));
        };
    };
    Ui().ShowPopup("A", {}, bringsBack("B"));
    Ui().ShowPopup("C", 1, bringsBack("C"));
    Task<> waiting;
    Ui().ShowPopup("A", 2, [&] { waiting = Ui().ShowPopupAndWait("A"); });
    Ui().CloseAllPopups();
    // Both popups are brought back before either is closed again, and all of this has happened
    // when the call returns, without the clock moving.
    EXPECT_THAT(Events, ElementsAre("B brought back", "C brought back", "B closed", "C closed"));
    EXPECT_TRUE(waiting.isReady());
    EXPECT_FALSE(Ui().IsOpen("B") || Ui().IsOpen("C") || Ui().IsOverlayVisible());
    Advance(1s);
    EXPECT_THAT(Window->OpenViews(), IsEmpty());

    Events.clear();
    Ui().ShowPopup("A", {}, bringsBack("B"));
    Ui().ClosePopup("A");
    Window->FinishTransition();
    EXPECT_THAT(Window->OpenViews(), ElementsAre("B"));
    EXPECT_THAT(Events, ElementsAre("B brought back"));
}

TEST_F(PopupsTest, ASimplePopupAnswersOnceAndThenCloses) {
    Get<SimplePopup>().Show(
        {RemoveClanMemberDataPack("Ann"), Note("yes"), Note("no"), Note("close"), Note("destroyed")});
    EXPECT_EQ(Question().State().DescriptionText, "Do you want to remove Ann from the clan?");
    EXPECT_TRUE(Question().State().DeclineButtonActive);
    Question().Decline();
    // The question is already answered, so this press must not add "yes" to the events.
    Question().Accept();
    Window->FinishTransition();
    EXPECT_THAT(Events, ElementsAre("no", "close", "destroyed"));

    // Here the texts go straight into the bundle and the popup is opened by name, without
    // SimplePopup. This data pack has neither a title nor a decline button.
    Get<ViewModelBundle>().Put(BundleKey::SimplePopupLocalizationKeys, GameAnalysisInterruptedDataPack);
    Ui().ShowPopup("SimplePopupView");
    EXPECT_FALSE(Question().State().TitleHeaderActive);
    EXPECT_FALSE(Question().State().DeclineButtonActive);
    EXPECT_TRUE(Question().State().CloseButtonActive);
}

// The second question waits while the first hides, so the button still reads Surrender. The press
// made after the transition counts for the draw proposal alone, and the surrender question ends as
// dismissed.
TEST_F(PopupsTest, ATapNeverConfirmsAQuestionThatIsNotOnScreen) {
    auto first = Get<SimplePopup>().Ask(SurrenderDataPack);
    Settle();
    auto second = Get<SimplePopup>().Ask(DrawProposalDataPack);
    EXPECT_EQ(Question().State().AcceptButtonText, "Surrender");
    Window->FinishTransition();
    EXPECT_EQ(Question().State().AcceptButtonText, "Accept");
    Question().Accept();
    EXPECT_EQ(Await(std::move(first)), SimplePopupAnswer::Dismissed);
    EXPECT_EQ(Await(std::move(second)), SimplePopupAnswer::Accepted);
}

// Dismissing with nothing attached does not run the callback. With two dialogs up, both stay open
// until the hide duration has passed, and the callback then runs once and not per dialog.
TEST_F(PopupsTest, DialogsStackAndOnlyTheLastReportsThatAllAreHidden) {
    auto& dialogs = Get<DialogManager>();
    dialogs.DismissAll(Note("nothing to hide"));
    dialogs.Attach("A");
    dialogs.Attach("B");
    EXPECT_THROW(dialogs.Attach("A"), std::logic_error);
    EXPECT_THROW(dialogs.Attach("Unknown"), std::logic_error);
    EXPECT_THROW(dialogs.Dismiss("C"), std::logic_error);
    dialogs.DismissAll(Note("hidden"));
    EXPECT_THAT(Window->OpenViews(), ElementsAre("A", "B"));
    Advance(DialogManager::HideDuration);
    EXPECT_THAT(Window->OpenViews(), IsEmpty());
    EXPECT_THAT(Events, ElementsAre("hidden"));
}

TEST_F(PopupsTest, ADialogThatWentWithItsSceneCanBeAttachedAgain) {
    Get<DialogManager>().Attach("A");
    Settle();
    // Loading a scene removes the dialog without a dismissal. The manager must notice this, or the
    // second attach would throw as it does for a dialog that is still up.
    Get<SceneManager>().LoadScene("B");
    Get<DialogManager>().Attach("A");
    EXPECT_THAT(Window->OpenViews(), ElementsAre("B", "A"));
}

} // namespace
} // namespace Chess::Testing
