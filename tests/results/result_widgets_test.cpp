/*
 * Shows the result dialogs and the analysis widgets as QML and checks them through item names,
 * view-model state and a log written by their signal handlers. For a summary dialog, `Place`
 * registers a setup, creates the widget hidden and returns its logic, after which the test shows
 * it with a script. Time moves only through `Play`, directly or by way of `Do`, so a check made
 * after a given time states what must have appeared by then and what must still wait.
 */
#include "account_support/player_data.h"
#include "core/player/storages.h"
#include "kit_support/kit_test.h"
#include "results/dialogs/elo_summary_popup.h"
#include "results/module.h"
#include "results/review/unfinished_game_dialog_view_model.h"
#include "ui/framework/view/hand_over.h"

namespace Chess::Testing {
namespace {

using namespace Results;
using Game::LabelType;
using Stage = SummaryDialogSetup::TournamentStage;

// The strings give an ordinary win, so a dialog has a winning label unless a test sets another.
// They are assigned after the registrations that provide them.
struct ResultWidgetsTest : KitTest {
    ResultWidgetsTest() {
        Use(RegisterTestPlayerData);
        Use<Game::GameEndStrings>();
        Use(RegisterResults);
        Use(RegisterSummaryDialogs);
        Get<Game::GameEndStrings>() = {"You won!", "Checkmate.", "Analysis", "Rematch", LabelType::WIN};
    }

    void ShowWidget(const QString& qml) { Show(qml, "import Chess.Results"); }

    /// Puts the dialog on a screen as `dialog`, still hidden.
    template <class Dialog>
    Dialog& Place(SummaryDialogSetup setup = {.Len = "a b c"}) {
        // Replaces whatever hook the caller's setup had, so that each placed dialog reports to
        // `IsAnalysisButtonShown`.
        setup.ShowEndGameAnalysisButton = [this](bool isShown) { IsAnalysisButtonShown = isShown; };
        // Must come before the widget is created, because the dialog is built from the registered
        // setup.
        Get<BundleRegistry>().Register<Dialog>(setup);
        ShowWidget(TypeName<Dialog>() + " { id: dialog }");
        return Get<Dialog>();
    }
    // Runs the script and then lets time pass. The default is enough for a dialog to show or hide;
    // longer motions need their own time.
    void Do(const QString& script, Duration time = 600ms) {
        Run(script);
        Play(time);
    }
    // An item that can't be found gives "(hidden)", which keeps it apart from one that shows an
    // empty text.
    QString TextOf(const QString& name) {
        return Find(name) ? Find(name)->property("text").toString() : "(hidden)";
    }

    // Starts as true, so that finding it false after `show` proves that the dialog called the
    // hook.
    bool IsAnalysisButtonShown = true;
};

TEST_F(ResultWidgetsTest, TheAnalysisIsOfferedForThreeMovesWhenAllowedOrATournamentIsOver) {
    // Extra blanks don't count as moves: "a  b " has two and is too short. Without permission, a
    // running tournament blocks the offer, but a lost one brings it back.
    const std::pair<SummaryDialogSetup, bool> cases[] = {
        {{"a b c"}, true},
        {{"a  b "}, false},
        {{"a b c", false, Stage::InProgress}, false},
        {{"a b c", false, Stage::Lost}, true},
    };
    for (const auto& [setup, isOffered] : cases) {
        auto& dialog = Place<SummaryDialogLogic>(setup);
        Do("dialog.show()");
        EXPECT_EQ(Find("gameAnalysisPanel") != nullptr, isOffered);
        EXPECT_EQ(dialog.State().IsOkRed, isOffered);
        EXPECT_EQ(dialog.ShouldDelayShowPopup(), isOffered);
        EXPECT_FALSE(IsAnalysisButtonShown);
        Do("dialog.hide()");
        // `show` takes the screen's own analysis button away, and `hide` gives it back just where
        // analysis is offered.
        EXPECT_EQ(IsAnalysisButtonShown, isOffered);
        // Removes the dialog before the next case registers its setup.
        ShowWidget("Item {}");
    }
}

TEST_F(ResultWidgetsTest, AnEndingWithoutTextsIsAClaim) {
    auto status = GameAnalysisStatus::NOT_STARTED;
    // The status is captured by reference and asked for when needed, so the change made below,
    // with the dialog already open, counts at `hide`.
    auto& dialog = Place<SummaryDialogLogic>(
        {.Len = "a b c", .Tournament = Stage::Won, .AnalysisStatus = [&] { return status; }});
    dialog.SetLabel(LabelType::NONE);
    Do("dialog.show()");
    EXPECT_EQ(TextOf("okButton"), "Claim");
    EXPECT_EQ(dialog.State().LabelSprite, "result_win");
    EXPECT_TRUE(dialog.State().IsCelebrating && !Find("cancelButton"));
    Shot("dialog_tournament");
    status = GameAnalysisStatus::COMPLETED;
    Do("dialog.hide()");
    EXPECT_FALSE(IsAnalysisButtonShown);
}

TEST_F(ResultWidgetsTest, ThePadlockAndTheFirstActionWaitForTheSummary) {
    auto& dialog = Place<CpuGameSummaryDialogLogic>();
    int activations = 0;
    // All three calls come before `show`. With the summary panel held back, the padlock and the
    // action must wait through a whole show and hide, until `ShowSummaryPopup`.
    dialog.HideSummaryPanel();
    dialog.ShowUnlockAnimation();
    dialog.AddOnFirstSummaryPanelActivateAction([&] { ++activations; });
    Do("dialog.show()");
    EXPECT_TRUE(activations == 0 && !dialog.State().IsLockShown);
    Do("dialog.hide()");

    dialog.ShowSummaryPopup();
    Play(2s);
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(Find("padlock")->property("isOpen").toBool());
    EXPECT_TRUE(dialog.State().IsCelebrating && !dialog.ShouldDelayShowPopup());
    Shot("dialog_cpu");
}

TEST_F(ResultWidgetsTest, TheEloDialogsButtonsWaitForItsCounterUnlessAmongFriends) {
    OnlineGameResultLocalizations online;
    online.SetLocalizationBasedOnGenesis(ResultGenesisType::DrawByAgreement, true);
    EXPECT_EQ(online.CurrentLocalization.ResultTitle, "draw_dialog_stalemate_title");
    // The second call replaces the first result, so the dialog below speaks of the surrender and
    // not of the draw.
    online.SetLocalizationBasedOnGenesis(ResultGenesisType::Surrender, true);

    auto& dialog = Place<EloSummaryPopup>({.Len = "a b c", .OnlineResult = online});
    Do("dialog.show()");
    EXPECT_EQ(TextOf("descriptionText"), "Your opponent surrendered.");
    dialog.SetElo(1185, 1200);
    // The counter still has to roll from 1185 to 1200, and the buttons appear once it is done.
    EXPECT_FALSE(Find("okButton") || Find("closeButton"));
    Play(6s);
    EXPECT_TRUE(Find("okButton") && Find("cancelButton") && dialog.State().IsCelebrating);
    Shot("dialog_elo");

    ShowWidget("Item {}");
    // A friends' game has no counter to wait for, so the button is there within the 600 ms of
    // `Do`.
    Place<EloSummaryPopup>({.Len = "a b"}).SetFriendsGame();
    Do("dialog.show()");
    EXPECT_TRUE(Find("okButton") && !Find("cancelButton") && !Find("eloCounter"));
}

TEST_F(ResultWidgetsTest, OnlyAFullOnboardingBarRevealsTheElo) {
    auto& dialog = Place<OnboardingEloSummaryPopup>();
    Do("dialog.show()");
    dialog.SetOnboardingTextProgress(2, 3);
    // The bar runs from the first share to the second. It ends at 0.66, short of full, so the
    // dialog goes straight to its button.
    dialog.SetOnboardingProgress(0.33, 0.66);
    Play(800ms);
    EXPECT_TRUE(Find("okButton") && !Find("eloCounter"));
    Shot("dialog_onboarding");

    ShowWidget("Item {}");
    // The rating is set before the bar fills, to be at hand when it is full.
    Place<OnboardingEloSummaryPopup>().SetOnboardingElo(1100);
    Do("dialog.show()");
    dialog.SetOnboardingProgress(0.66, 1);
    Play(2500ms);
    // After 2.5 s the full bar has not yet given way, so neither counter nor button may show. The
    // counter then starts from 0, as a newcomer has no earlier rating.
    EXPECT_FALSE(Find("okButton") || Find("eloCounter"));
    Play(8s);
    EXPECT_EQ(dialog.State().EloCounter, (EloCounterState{0, 1100}));
    EXPECT_TRUE(Find("okButton") && !Find("onboardingBar"));
}

TEST_F(ResultWidgetsTest, TheSmallDialogsShowTheirNumbers) {
    ShowWidget(R"(GameAnalysisInterruptedPanel { id: dialog; onHidden: log("finished") })");
    SetRemote("gold_game_analysis_cost", 350);
    Do("dialog.show()");
    EXPECT_EQ(TextOf("goldAmount"), "350");
    Shot("dialog_interrupted");
    Tap("okButton");
    Play(600ms);
    // `onHidden` fires after the tap has closed the panel, hence the 600 ms before the log is
    // read.
    EXPECT_EQ(TakeLog(), "finished");

    Get<StatsStorage>().OnboardingGamesCompleted.Set(2);
    Get<StatsStorage>().OnboardingGamesNeeded.Set(5);
    ShowWidget("EloOnboardingProgressRankingPopup { id: dialog }");
    Do("dialog.show()");
    EXPECT_EQ(TextOf("progressBar"), "2/5");
    Shot("dialog_ranking_locked");

    Get<BundleRegistry>().Register<UnfinishedGameDialogViewModel>(7);
    ShowWidget("UnfinishedGameDialogView { id: dialog }");
    Do("dialog.show()");
    EXPECT_EQ(TextOf("difficultyLevel"), "Level 7");
    Shot("dialog_unfinished");
}

TEST_F(ResultWidgetsTest, PlayingOnFromAMomentIsConfirmedOnce) {
    ShowWidget(R"(StartGameFromMomentPopup { id: dialog; onStartGameClicked: log("start") })");
    Do("dialog.show()");
    Shot("dialog_from_moment");
    // The first tap settles the choice: a second one and a cancel after it do nothing. The popup
    // does not close itself, so its button is still there.
    Tap("okButton");
    Tap("okButton");
    Tap("cancelButton");
    Play(600ms);
    EXPECT_EQ(TakeLog(), "start");
    EXPECT_TRUE(Find("okButton"));
}

TEST_F(ResultWidgetsTest, TheTimelineAlternatesItsMarkersAndReportsTaps) {
    ShowWidget(R"(GameAnalysisTimeline {
        id: line; y: 600; width: 1084; maximum: 19
        events: [3, 8, 12, 19].map(move => ({Value: move, Text: String(move + 1), Icon: "analysis_blunder"}))
        onMoved: move => log("moved " + move)
        onEventClicked: move => log("clicked " + move)
        onEventSelected: move => log("selected " + move)
    })");
    const auto centre = [&](int move) {
        const QQuickItem* marker = Find(Format("timelineEvent{}", move));
        return marker->position() + marker->boundingRect().center();
    };
    // Moves lie 50 apart, starting at 50: move 3 is at 3 * 50 + 50 = 200 and move 8 at 450. Move
    // 19 would be at 1000 but is held at 989. The markers alternate above and below the line, at
    // -40 and 40.
    EXPECT_EQ(centre(3), QPointF(200, -40));
    EXPECT_EQ(centre(8), QPointF(450, 40));
    EXPECT_EQ(centre(19), QPointF(989, 40));

    // Value 5 has no event and selects nothing, while 8 does. Values set from outside log no
    // "moved"; that comes from the tap on the slider.
    Run("line.value = 5; line.value = 8");
    EXPECT_EQ(Find("timelineEvent8")->opacity(), 1);
    EXPECT_EQ(Find("timelineEvent3")->opacity(), 0.5);
    Shot("timeline");
    Tap("timelineEvent12");
    Tap("timelineSlider");
    EXPECT_EQ(TakeLog(), "selected 8 clicked 12 moved 9");
}

TEST_F(ResultWidgetsTest, TheProgressPanelStopsItsBarAtTheEnd) {
    ShowWidget(R"(GameAnalysisInProgressPanel { id: panel; length: 40; onStopClicked: log("stop") })");
    // Step 41 of 40 would be 1.025 of the bar, which stops at 1, though the text still says
    // "41/40".
    for (const auto& [step, fraction] : {std::pair(10, 0.25), {41, 1}}) {
        Run(Format("panel.step = {}", step));
        EXPECT_EQ(TextOf("analysisProgress"), Format("{}/40", step));
        EXPECT_EQ(Find("analysisProgress")->property("fraction").toDouble(), fraction);
    }
    Tap("stopAnalysisButton");
    EXPECT_EQ(TakeLog(), "stop");
}

TEST_F(ResultWidgetsTest, TheCounterCountsDownThenShakesAndEndsUnlessHidden) {
    ShowWidget("AnalysisCounter { id: counter }");
    Do("counter.startCountdown(2.7, () => log('end'))");
    // After 0.6 s of 2.7 s, 2.1 s remain, and the counter shows whole seconds rounded down.
    EXPECT_EQ(TextOf("counterText"), "2");
    Play(2800ms);
    // At 3.4 s the count is over but the log is still empty: the callback waits for the shaking to
    // end, which it does by 3.8 s.
    EXPECT_EQ(TextOf("counterText") + TakeLog(), "0");
    EXPECT_LT(Find("stopwatch")->y(), -10) << "it shakes where the hop left it, mid-air";
    Play(400ms);
    EXPECT_EQ(TakeLog(), "end");

    Do("counter.startCountdown(1, () => log('end'))");
    // Hidden 0.6 s into a countdown of 1 s, the counter must drop its callback, even with 3 s left
    // to run.
    Do("counter.hideAnalysisCounter()", 3s);
    EXPECT_EQ(TakeLog(), "");
}

} // namespace
} // namespace Chess::Testing
