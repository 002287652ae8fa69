/*
 * Drives the setup screen of a game against the computer through its panels and view model, with
 * no taps on widgets. Each test first stores what the screen should find, such as a saved game,
 * level results, a balance or a tried skin, then opens the setup, picks a skin, side or level and
 * asks to start. Opening a scene or dialog takes a window transition, so FinishTransition has to
 * run before the result is read. The outcome is judged by the game that opens, the balance left,
 * the offers shown and the stored preferences.
 */
#include "cpu_game/cpu_game_test.h"
#include "cpu_game/setup/cpu_level_change_panel.h"
#include "cpu_game/setup/select_new_game_view_model.h"
#include "game/panels/starting_side_choice_panel.h"
#include "game/skins/picker/skins_controller.h"
#include "game/skins/preview/skin_preview_dialog_view_model.h"

namespace Chess::Testing {
namespace {

struct SetupTest : CpuGameTest {
    SetupTest() {
        // The last made is the first complete.
        Window->Nest(ChessScreen::SelectNewGame.Name,
                     {"SkinsViewPager", "StartingSideChoicePanel", CPULevelChangePanel::Tag});
    }
    SelectNewGameViewModel& Model() { return Get<SelectNewGameViewModel>(); }

    // Whatever the screen should open on, such as a saved game or the last played level, has to be
    // stored before this call.
    void OpenSetup() {
        Get<NewGameLauncher>().OpenNewGame();
        Window->FinishTransition();
    }
    // Pages count from zero, and page 3 carries the skin with id 4, which the callers check by
    // that id. Asking to start with this locked skin selected leads to the preview dialog instead
    // of a game, so the setup must already be open.
    SkinPreviewDialogViewModel& PreviewLockedSkin() {
        Get<SkinsController>().SelectPage(3);
        Model().RequestStartGame();
        Window->FinishTransition();
        return Get<SkinPreviewDialogViewModel>();
    }
};

TEST_F(SetupTest, OnlyTheSavedGamesLevelResumesAndAnotherLevelReplacesIt) {
    // A draw on level 1 is enough to open level 2, which the test starts at the end.
    Get<Accounts::Stats>().SetCpuBestLevelResult(1, CpuGameResult::DRAW);
    Saved().Game.LEN = "e2e4 e7e5";
    OpenSetup();
    EXPECT_EQ(Model().State().PlayButtonText, "Resume");
    EXPECT_EQ(Model().State().EnergyPrice, 0);

    Get<CPULevelChangePanel>().SelectLevel(2);
    Get<StartingSideChoicePanel>().Select("Black");
    // Black was picked for a new game on level 2. Back on the saved game's level the side has to
    // be that game's own again, because a resumed game cannot change colour.
    Get<CPULevelChangePanel>().SelectLevel(1);
    EXPECT_EQ(Get<StartingSideChoicePanel>().SelectedPlayerColor(), PlayerColor::White);

    Get<CPULevelChangePanel>().SelectLevel(2);
    Model().RequestStartGame();
    Window->FinishTransition();
    EXPECT_EQ(TheGame().GetLen(), "");
    EXPECT_EQ(TheGame().CurrentAiLevel(), 2);
    EXPECT_EQ(Get<PrefsStorage>().CpuLastPlayedLevel.Value(), 2);
}

TEST_F(SetupTest, TheSidesKeepThePawnsOfTheSkinTheScreenOpenedWith) {
    OpenSetup();
    // Held by value, so that the later page changes cannot alter what is compared. Selecting a
    // side comes after them, to cover a state renewed by that choice too.
    const StartingSideViewState opened = Get<StartingSideChoicePanel>().State();
    Get<SkinsController>().SelectPage(1);
    Get<SkinsController>().SelectPage(3);
    Get<StartingSideChoicePanel>().Select("Black");
    EXPECT_EQ(Get<StartingSideChoicePanel>().State().WhitePawn, opened.WhitePawn);
    EXPECT_EQ(Get<StartingSideChoicePanel>().State().BlackPawn, opened.BlackPawn);
    EXPECT_EQ(Get<StartingSideChoicePanel>().SelectedPlayerColor(), PlayerColor::Black);
}

TEST_F(SetupTest, ThePickerOpensOnTheLastPlayedLevelAndTellsTheStandingOfEach) {
    Get<Accounts::Stats>().SetCpuBestLevelResult(1, CpuGameResult::WIN);
    Get<Accounts::Stats>().SetCpuBestLevelResult(3, CpuGameResult::DRAW);
    Get<PrefsStorage>().CpuLastPlayedLevel.Set(4);
    OpenSetup();
    CPULevelChangePanel& picker = Get<CPULevelChangePanel>();
    // The page is the level less one: level 4 is on page 3.
    EXPECT_EQ(picker.State().StartingPage, 3);
    EXPECT_EQ(picker.State().CpuLevelText, "Level: <font color=\"#E77107\"><b>4</b></font>");
    EXPECT_EQ(Model().State().CPULevel, 4);

    int reports = 0;
    // As the connection's context object, declared after the counter, it is destroyed first and
    // takes the connection with it, so the lambda never meets a dead counter.
    const QObject watcher;
    QObject::connect(&picker, &CPULevelChangePanel::OnCpuLevelSelected, &watcher, [&] { ++reports; });
    picker.SelectLevel(4);
    EXPECT_EQ(reports, 0);
    // The picker stands on level 4, so each of the five selections is a change and is reported,
    // unlike the repeated one above. A win on 1 opens 2 and a draw on 3 opens 4, while 5 stays
    // locked because 4 has no result. Only the first row names its type; the braces of the others
    // follow it.
    for (const auto& [level, standing, isPlayable] : {std::tuple(1, "Won", true),
                                                      {2, "Not beaten yet", true},
                                                      {3, "Drawn", true},
                                                      {4, "Unlocked", true},
                                                      {5, "Locked", false}}) {
        picker.SelectLevel(level);
        EXPECT_EQ(picker.State().BestResultText, standing);
        EXPECT_EQ(Model().State().IsPlayButtonActive, isPlayable) << level;
        EXPECT_EQ(Model().State().IsLevelLocked, !isPlayable) << level;
    }
    EXPECT_EQ(reports, 5);
}

TEST_F(SetupTest, PlayChargesOnceHoweverOftenItIsTapped) {
    MakeInterstitialDue(*this);
    OpenSetup();
    Model().RequestStartGame();
    // The taps fall into three phases: before the ad, while it shows, and after payment but before
    // the scene opens. Together they may cost one charge and log one start.
    Model().RequestStartGame();
    EXPECT_TRUE(Model().State().IsPlayButtonActive) << "while the ad shows";
    WatchAd(*this);
    EXPECT_FALSE(Model().State().IsPlayButtonActive) << "once the game is paid and opens";
    EXPECT_FALSE(Model().State().IsLevelLocked) << "and keeps its look";
    Model().RequestStartGame();
    Window->FinishTransition();
    EXPECT_EQ(Scene(), "GameScene");
    EXPECT_EQ(Balance().Energy, 2);
    EXPECT_EQ(TakeEvents().filter("game_cpu_start").size(), 1);
}

TEST_F(SetupTest, WithoutEnergyNeitherAGameNorATrialIsSpent) {
    SetBalance(*this, {400, 0});
    OpenSetup();
    Model().RequestStartGame();
    auto& preview = PreviewLockedSkin();
    preview.RequestTry();
    // One offer comes from the play button with the opening skin, the other from the trial. The
    // refused trial must not mark skin 4 as tried, or the next one would cost gold.
    EXPECT_THAT(Offers(), ElementsAre("energy", "energy"));
    EXPECT_FALSE(Get<SkinUnlockDataHandler>().WasSkinTried(4));

    SetBalance(*this, {400, 1});
    preview.RequestTry();
    preview.RequestTry();
    Window->FinishTransition();
    EXPECT_EQ(Scene(), "GameScene");
    EXPECT_EQ(Balance(), Accounts::Amount(400, 0));
}

TEST_F(SetupTest, ASecondTrialCostsGoldAndNeverStartsALockedLevel) {
    Get<SkinUnlockDataHandler>().AddAlreadyTriedSkinId(4);
    // One gold short of the 400 that a repeated trial costs. Energy suffices, so the only offer is
    // for gold.
    SetBalance(*this, {399, 1});
    OpenSetup();
    Get<CPULevelChangePanel>().SelectLevel(5);
    auto& preview = PreviewLockedSkin();
    preview.RequestTry();
    EXPECT_THAT(Offers(), ElementsAre("gold"));

    SetBalance(*this, {400, 1});
    preview.RequestTry();
    Window->FinishTransition();
    EXPECT_EQ(Balance(), Accounts::Amount(0, 0));
    // The trial costs 400 gold and one energy, and falls back on level 1 although locked level 5
    // was selected.
    EXPECT_EQ(TheGame().CurrentAiLevel(), 1);
    EXPECT_EQ(TheGame().Board().GetSkin().SkinId, 4);
}

TEST_F(SetupTest, AnOwnedSkinEndsATrialAndStoresTheNoSkinEntryThatNoSkinMatches) {
    Get<SkinUnlockDataHandler>().SetCurrentlyTriedSkinId(4);
    OpenSetup();
    Get<SkinsController>().SelectPage(1);
    EXPECT_EQ(Get<PurchaseStorage>().PurchasesCurrentlyTriedSkinId.Value(), -1);
    // Ending the trial puts -1 in the current id and also appends it to the list of tried ids.
    EXPECT_EQ(Get<PurchaseStorage>().PurchasesTriedSkinIds.Value(), "[4,-1]");

    SetBalance(*this, {400, 1});
    auto& preview = PreviewLockedSkin();
    preview.RequestTry();
    Window->FinishTransition();
    EXPECT_EQ(Balance(), Accounts::Amount(0, 0)) << "skin 4 was tried before, so its second trial costs gold";
}

TEST_F(SetupTest, TheOwnedSkinThatTheSetupOpensOnEndsATrialThatAKilledGameLeft) {
    Get<SkinUnlockDataHandler>().SetCurrentlyTriedSkinId(4);
    Saved().Game.LEN = "e2e4 e7e5";
    OpenSetup();
    // No page is selected in this test: opening the setup is by itself enough to end the trial.
    const int owned = Get<SkinsController>().CurrentSelection().value();
    EXPECT_NE(owned, 4);
    EXPECT_EQ(Get<PurchaseStorage>().PurchasesCurrentlyTriedSkinId.Value(), -1);
    EXPECT_EQ(Get<PurchaseStorage>().PurchasesTriedSkinIds.Value(), "[4,-1]");

    Model().RequestStartGame();
    Window->FinishTransition();
    EXPECT_EQ(TheGame().GetLen(), "e2e4 e7e5");
    EXPECT_EQ(TheGame().Board().GetSkin().SkinId, owned) << "the resumed game is no second trial";
}

} // namespace
} // namespace Chess::Testing
