/*
 * Exercises the UI framework through sample views, then opens by hand the views that no screen
 * leads to. The first fixture registers a counter view and a plain scene; the second builds on it
 * with helpers that hand data to a dialog, or host a lone widget in the scene layer. Tests act
 * through taps, keys and skipped time, and read the result from item texts and properties. The
 * counter serves as a probe: a tap on "add" counts 1 and a back key that reaches the scene counts
 * 1000, so an unchanged count proves that input was held back.
 */
#include "account/storage/stats.h"
#include "account/wallet/wallet.h"
#include "core/config/game_remote_config.h"
#include "core/player/storages.h"
#include "core/texts/localization_manager.h"
#include "game/clocks/turn_timer.h"
#include "game/model/game_end_strings.h"
#include "game/panels/mini_chat_dialog_view_model.h"
#include "journey_support/journey.h"
#include "platform/alert_dialog.h"
#include "results/dialogs/elo_summary_popup.h"
#include "results/review/unfinished_game_dialog_view_model.h"
#include "sample_views/counter_view_model.h"
#include "ui/framework/errors/online_api_error_handler.h"
#include "ui/framework/navigation/loading_scene_animation.h"
#include "ui/framework/popups/dialog_manager.h"
#include "ui/framework/simple_popup/simple_popup.h"
#include "ui/framework/window/game_window.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace Chess::Testing {
namespace {

using testing::ElementsAre;

struct ScreenFramework : Journey {
    void SetUp() override {
        // Has to be set before Start(), so that the sample views are registered by the time a test
        // opens them.
        ReplaceServices = [](Services& services) {
            AddView<CounterViewModel>(services);
            AddRepeatedView<CounterViewModel>(services, "OwnCounterView");
            AddPlainView(services, "SampleScene");
        };
        Start();
    }
    CounterViewModel& Counter() { return Get<CounterViewModel>(); }
};

/// Views that the game has but no screen of it opens: each is opened by hand over the home screen, with what
/// a holder would hand to it, and photographed.
struct UnreachedViews : ScreenFramework {
    void SetUp() override {
        // Comes first because Get<> needs the started game.
        ScreenFramework::SetUp();
        const LocalizationManager& texts = Get<LocalizationManager>();
        Get<Game::GameEndStrings>() = {texts.Localize("game_over_win_title"), texts.Localize("game_over_won"),
                                       texts.Localize("game_over_menu"),
                                       texts.Localize("game_over_play_again"), Game::LabelType::WIN};
    }

    // The data is registered under the view model's type before the dialog opens, so that it is
    // waiting when the view model asks for it. The returned reference lets a test go on feeding
    // the open dialog.
    template <class ViewModel>
    ViewModel& OpenDialog(const QString& name, HandOver data) {
        Get<BundleRegistry>().Register<ViewModel>(std::move(data));
        Open("dialog", name);
        return Get<ViewModel>();
    }
    void CloseDialog(const QString& name) {
        Get<DialogManager>().Dismiss(name);
        WaitGone(name);
    }

    /// Puts a widget in the middle of a plain screen of its own, in front of the home screen.
    /// The widget reads `hostedModel`, if it needs one.
    void Host(const QString& widget, const QString& imports, QObject* hostedModel = nullptr) {
        QQuickItem& layer = Item("layer_scene");
        QQmlComponent component(qmlEngine(&layer));
        // The source is put together from the imports, a fixed full-size backdrop and the widget's
        // own text, so the widget can refer to hostedModel by its bare name.
        component.setData((imports + R"(
            import QtQuick; import Chess.Ui.Framework; import Chess.Ui.Kit
            Item {
                property QtObject hostedModel
                anchors.fill: parent
                Backdrop { anchors.fill: parent }
                )" + widget +
                           "\n}")
                              .toUtf8(),
                          {});
        // One hosted widget at a time. On the first call, or after the window has destroyed the
        // item, the pointer is null and the delete does nothing.
        delete _host;
        // The model goes in as an initial property, so bindings such as "timer: hostedModel" find
        // it on their first evaluation. Source that fails to compile gives null here, and the
        // assertion prints the reason.
        _host = qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{"hostedModel", QVariant::fromValue(hostedModel)}}));
        ASSERT_TRUE(_host) << component.errorString().toStdString();
        // Two parents are needed: the QObject parent owns the item, the visual parent puts it on
        // screen.
        _host->setParent(&layer);
        _host->setParentItem(&layer);
    }
    void SetBalance(int gold, int energy) {
        auto& wallet = Get<Accounts::Wallet>();
        const auto balance = wallet.Balance();
        // A transaction takes changes, not totals: to reach 1250 gold from 1000 it commits +250.
        wallet.CreateTransaction({gold - balance.Gold, energy - balance.Energy}).Commit();
    }

private:
    /// Goes with the window.
    QPointer<QQuickItem> _host;
};

TEST_F(ScreenFramework, AViewShowsItsStateHandlesEffectsAndSurvivesAFailingAction) {
    Open("scene", "CounterView");
    EXPECT_EQ(Property("CounterView", "greetings"), 2);
    EXPECT_EQ(Text("row_a") + Text("row_b"), "Gladnone");

    const QPointer<QQuickItem> row = &Item("row_a");
    Tap("fail");
    Tap("add");
    EXPECT_EQ(Text("count"), "1");
    // The same item as before the tap: a change of state must update the rows in place rather than
    // build them anew.
    EXPECT_EQ(&Item("row_a"), row);
    // The broken action is reported once and did not keep the next tap from counting.
    EXPECT_THAT(TakeProblems(), ElementsAre("Unhandled error: broken action"));
}

TEST_F(ScreenFramework, ASceneReloadedOntoItselfStartsAfreshAndStaysAlive) {
    Open("scene", "CounterView");
    Tap("add");
    // Left running across the reload. The final count of 1 shows that neither this late addition
    // nor the earlier tap reached the fresh scene.
    Forget(Counter().AddLater());
    Get<LoadingSceneAnimation>().StartAnimation("CounterView");
    Advance(250ms);
    // A quarter of a second in, the loading cover still keeps taps away.
    EXPECT_FALSE(CanTap("add"));
    Advance(2s);
    EXPECT_FALSE(IsShown("loadingCover"));
    // One view model serves both lives of the scene, so Clear has to come between them, before the
    // second InitState.
    EXPECT_THAT(Counter().Calls, ElementsAre("InitState", "Init", "Clear", "InitState", "Init"));
    Tap("add");
    EXPECT_EQ(Text("count"), "1");
}

TEST_F(ScreenFramework, TabsObserveOnlyWhileCurrentAndRepeatedViewsKeepApart) {
    Open("scene", "SampleScene");
    // The tab is not current yet, so its view model has not been started.
    EXPECT_TRUE(Counter().Calls.isEmpty());
    Item("SampleScene").setProperty("isTabCurrent", true);
    Item("SampleScene").setProperty("isTabCurrent", false);
    Counter().Add(5);
    // The state is already 5, but a tab that is not current keeps showing what it last saw.
    EXPECT_EQ(Text("tab/count"), "0");
    Item("SampleScene").setProperty("isTabCurrent", true);
    EXPECT_EQ(Text("tab/count"), "5");
    // Coming back calls Reload; InitState and Init belong to the first showing only.
    EXPECT_THAT(Counter().Calls, ElementsAre("InitState", "Init", "Reload"));

    Tap("own_20/add");
    // Each repeated view has a view model of its own: the two start at 10 and 20, and the tap
    // raises only the second to 21.
    EXPECT_EQ(Text("own_10/count") + ' ' + Text("own_20/count"), "10 21");
}

TEST_F(ScreenFramework, TextsAreLookedUpAgainWhenTheLanguageChanges) {
    Open("scene", "SampleScene");
    EXPECT_EQ(Text("label"), "Do you want to remove 1 from the clan?");
    // The language stays the same; the signal alone makes the label look its text up again, seen
    // in the number going from 1 to 2.
    emit Get<LocalizationManager>().LanguageChanged();
    EXPECT_EQ(Text("label"), "Do you want to remove 2 from the clan?");
}

TEST_F(ScreenFramework, ADialogTakesNoInputUntilItHasSettled) {
    Open("scene", "CounterView");
    Open("dialog", "NotIdentifiedErrorDialog");
    Advance(250ms);
    EXPECT_FALSE(CanTap("acceptButton"));
    // Pressed while the dialog is still settling. Had it reached the scene, the count below would
    // be 1000.
    Back();
    Advance(1s);
    EXPECT_TRUE(CanTap("acceptButton"));
    Screenshot("not_identified_error");
    // Settled, it still leaves the back key alone and keeps it from the scene.
    Back();
    Advance(1s);
    EXPECT_EQ(Text("count"), "0");
    Tap("acceptButton");
    WaitGone("NotIdentifiedErrorDialog");
    EXPECT_EQ(Text("count"), "0");
}

TEST_F(ScreenFramework, TheDriverTypesScrollsAndSkipsTime) {
    Open("scene", "SampleScene");
    Tap("field");
    // The backspace removes the x, and the ë checks that typing is not limited to ASCII.
    Type("Zoëx\b");
    EXPECT_EQ(Text("field"), "Zoë");

    Swipe("list", {0, -150});
    EXPECT_GT(Property("list", "contentY").toReal(), 50);
    // A finger that would go on past the window's edge stops there.
    const qreal scrolled = Property("list", "contentY").toReal();
    Swipe("list", {0, -5000});
    EXPECT_GT(Property("list", "contentY").toReal(), scrolled);
    Advance(5s);
    ScrollTo("list", "entry_80");
    Tap("entry_80");
    EXPECT_EQ(Property("list", "tapped"), 80);

    Advance(9min);
    // The text depends on skipped time, not real time: nine minutes are too few, the tenth
    // completes it.
    EXPECT_EQ(Text("late"), "waiting");
    Advance(1min);
    EXPECT_EQ(Text("late"), "done");
}

TEST_F(ScreenFramework, APopupKeepsTapsAndBackFromTheSceneAndTheNextWaitsForIt) {
    Open("scene", "CounterView");
    auto first = Get<SimplePopup>().Ask(SurrenderDataPack);
    Screenshot("simple_popup");
    EXPECT_FALSE(CanTap("add"));
    // Asking again dismisses the open question, which is why the first answer is Dismissed without
    // a tap. The new popup has to wait until the old one has left, so for a moment neither can be
    // tapped.
    auto second = Get<SimplePopup>().Ask(RestartLocalGameDataPack, 50);
    Advance(400ms);
    EXPECT_FALSE(CanTap("acceptButton") || IsShown("SimplePopupFeeView"));
    Screenshot("simple_popup_fee");
    EXPECT_FALSE(IsShown("SimplePopupView"));
    // Neither question takes the back key, nor lets it through to the scene.
    Wait("SimplePopupFeeView");
    Back();
    Tap("acceptButton");
    // The futures are read only after both popups are answered; awaiting the second one any
    // earlier would wait for a tap that has not been made.
    EXPECT_EQ(Await(std::move(first)), SimplePopupAnswer::Dismissed);
    EXPECT_EQ(Await(std::move(second)), SimplePopupAnswer::Accepted);

    auto third = Get<SimplePopup>().Ask(DrawInfoDataPack);
    // The overlay dims the screen at once, and is gone as soon as the popup is.
    EXPECT_EQ(Property("popupOverlay", "opacity"), 1);
    Wait("SimplePopupView");
    Back();
    Advance(1s);
    EXPECT_EQ(Text("count"), "0");
    Tap("acceptButton");
    EXPECT_EQ(Await(std::move(third)), SimplePopupAnswer::Accepted);
    WaitGone("SimplePopupView");
    EXPECT_FALSE(IsShown("popupOverlay"));
    EXPECT_EQ(Text("count"), "0");
    // With no popup left the same key does reach the scene, which gives the zeros above their
    // meaning.
    Back();
    EXPECT_EQ(Text("count"), "1000");
}

TEST_F(ScreenFramework, AnAlertLiesOverTheUpdatePromptWhichLeadsToTheStore) {
    Get<OnlineApiErrorHandler>().ShowWrongAPIPopup();
    Screenshot("update_prompt");
    Get<AlertDialog>().DisplayDialog("Error", "<b>Plain</b> text");
    Screenshot("alert");
    // The alert covers the prompt, so it has to be closed before the button below can lead to the
    // store.
    EXPECT_FALSE(CanTap("WrongApiPopup/acceptButton"));
    Tap("alertOkButton");
    Tap("WrongApiPopup/acceptButton");
    WaitGone("WrongApiPopup");
    // The fake device records the address instead of opening it; one entry means one tap, one
    // visit.
    EXPECT_EQ(Fakes.Device.OpenedUrls.size(), 1);
}

TEST_F(ScreenFramework, TheStageGrowsTallerOnALongPhoneAndWiderOnATablet) {
    Open("scene", "CounterView");
    // The stage never gets smaller than 1080 by 1920 and grows along one side. For 360x840 the
    // width fixes the scale at 3, giving a height of 2520; for 720x960 the height fixes it at 2,
    // giving a width of 1440.
    for (const auto [window, stage] :
         {std::pair(QSize(360, 840), QSizeF(1080, 2520)), std::pair(QSize(720, 960), QSizeF(1440, 1920))}) {
        Game().Window().resize(window);
        WaitUntil([&] { return Item("CounterView").size() == stage; }, "the stage to fit");
        // Tapping after each resize checks that touches are mapped with the new scale as well.
        Tap("add");
    }
    EXPECT_EQ(Text("count"), "2");
}

// Loaded parts go first, each in a turn of its own, so that no frame waits for a whole scene to be destroyed.
TEST_F(ScreenFramework, AClosedSceneIsTakenApartInnermostFirstUntilNothingIsLeft) {
    Open("scene", "SampleScene");
    Wait("innerPart");
    QStringList gone;
    // Declared after the list, so it is destroyed first and cuts the connections before the list
    // they write to is gone.
    const QObject context;
    // Connected while the scene is still open, since the items can be found by name only until it
    // closes.
    for (const char* name : {"SampleScene", "outerPart", "innerPart"}) {
        QObject::connect(&Item(name), &QObject::destroyed, &context, [&gone, name] { gone.append(name); });
    }
    Open("scene", "CounterView");
    Advance(1s);
    EXPECT_THAT(gone, ElementsAre("innerPart", "outerPart", "SampleScene"));
}

TEST_F(ScreenFramework, AnIdleScreenDrawsNoFrames) {
    Open("scene", "CounterView");
    Advance(5s);
    Detach();
    int frames = 0;
    const QObject context;
    QObject::connect(&Game().Window(), &QQuickWindow::frameSwapped, &context, [&] { ++frames; });
    // Skips a second of test time, then lets events run for 100 ms; the condition is never true,
    // so the whole span is used.
    const auto run = [&] {
        Time.Advance(1s);
        return !RunUntil([] { return false; }, 100ms);
    };
    // Start-up may still be answering from the backend on a busy machine: let a quiet second pass first. A
    // screen that keeps drawing never gets one.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Each attempt counts afresh. If all five see frames, the last count stays above zero and
        // fails the check after the loop.
        frames = 0;
        run();
        if (frames == 0) {
            break;
        }
    }
    EXPECT_EQ(frames, 0);
    // A change of state must still draw, or a counter that never worked would pass as an idle
    // screen.
    Counter().Add(1);
    EXPECT_TRUE(RunUntil([&] { return frames > 0; }));
}

TEST_F(UnreachedViews, TheSummaryDialogsTellTheEndingAndCountTheElo) {
    using namespace Results;
    const SummaryDialogSetup setup{.Len = "e4 e5 Nf3 Nc6 Bc4 Nf6 Ng5"};
    // Waits for the ending's text, then skips two seconds so that the picture, and the padlock
    // check after the second dialog, see the finished state.
    const auto settle = [&](const QString& name) {
        WaitForText(name + "/descriptionText", "Checkmate. Well played!");
        Advance(2s);
        Screenshot(name);
    };
    OpenDialog<SummaryDialogLogic>("SummaryDialogLogic", setup);
    settle("SummaryDialogLogic");
    CloseDialog("SummaryDialogLogic");
    OpenDialog<CpuGameSummaryDialogLogic>("CpuGameSummaryDialogLogic", setup).ShowUnlockAnimation();
    settle("CpuGameSummaryDialogLogic");
    EXPECT_TRUE(Property("CpuGameSummaryDialogLogic/padlock", "isOpen").toBool());
    CloseDialog("CpuGameSummaryDialogLogic");

    OnlineGameResultLocalizations online;
    // Replaces the default ending: a surrender with true passed reads as the opponent's, not the
    // player's own.
    online.SetLocalizationBasedOnGenesis(ResultGenesisType::Surrender, true);
    // The gain is worked out from the two ratings: 1212 - 1185 = 27, shown with its sign.
    OpenDialog<EloSummaryPopup>("EloSummaryPopup",
                                SummaryDialogSetup{.Len = setup.Len, .OnlineResult = online})
        .SetElo(1185, 1212);
    WaitForText("EloSummaryPopup/descriptionText", "Your opponent surrendered.");
    WaitForText("EloSummaryPopup/eloGain", "+27");
    Wait("EloSummaryPopup/okButton");
    Screenshot("EloSummaryPopup");
    CloseDialog("EloSummaryPopup");

    auto& onboarding = OpenDialog<OnboardingEloSummaryPopup>("OnboardingEloSummaryPopup", setup);
    // The label and the bar are fed separately: 2 and 3 make the text "2/3", while the bar gets
    // its own start and end.
    onboarding.SetOnboardingTextProgress(2, 3);
    onboarding.SetOnboardingProgress(0.33, 0.66);
    WaitForText("OnboardingEloSummaryPopup/onboardingInfo", "Play a few more online games");
    WaitForText("OnboardingEloSummaryPopup/onboardingBar", "2/3");
    Wait("OnboardingEloSummaryPopup/okButton");
    Screenshot("OnboardingEloSummaryPopup");
    CloseDialog("OnboardingEloSummaryPopup");
}

TEST_F(UnreachedViews, TheSmallDialogsShowTheirNumbers) {
    // Stored before the dialog opens, which reads both numbers from there.
    Get<StatsStorage>().OnboardingGamesCompleted.Set(1);
    Get<StatsStorage>().OnboardingGamesNeeded.Set(3);
    Open("dialog", "EloOnboardingProgressRankingPopup");
    WaitForText("EloOnboardingProgressRankingPopup/progressBar", "1/3");
    EXPECT_EQ(Text("EloOnboardingProgressRankingPopup/okButton"), "Play");
    Screenshot("EloOnboardingProgressRankingPopup");
    CloseDialog("EloOnboardingProgressRankingPopup");

    Open("dialog", "GameAnalysisInterruptedPanel");
    WaitForText("GameAnalysisInterruptedPanel/goldAmount",
                QString::number(Get<GameRemoteConfig>().GetGameAnalysisCost()));
    Screenshot("GameAnalysisInterruptedPanel");
    Tap("GameAnalysisInterruptedPanel/okButton");
    // The OK button hides this dialog by itself, so it is then taken out with Remove rather than
    // dismissed through CloseDialog.
    WaitUntil([&] { return !IsShown("GameAnalysisInterruptedPanel/okButton"); }, "the dialog to hide");
    Get<DialogManager>().Remove("GameAnalysisInterruptedPanel");

    OpenDialog<Results::UnfinishedGameDialogViewModel>("UnfinishedGameDialogView", 7);
    WaitForText("UnfinishedGameDialogView/difficultyLevel", "Level 7");
    EXPECT_EQ(Text("UnfinishedGameDialogView/continueButton"), "Continue");
    Screenshot("UnfinishedGameDialogView");
    CloseDialog("UnfinishedGameDialogView");

    QList<int> chosen;
    // Each emote has an id, a picture and a price; 180 is the gold at hand. The callback refers to
    // the list above, which therefore has to outlive the dialog.
    OpenDialog<Game::MiniChatDialogViewModel>(
        "MiniChatDialogView", Game::MiniChatSetup{{{0, "emoji/smile", 0},
                                                   {1, "emoji/cool", 100},
                                                   {2, "emoji/king", 250},
                                                   {3, "emoji/in_love", 500}},
                                                  180,
                                                  [&](int emoteID) { chosen.append(emoteID); }});
    WaitForText("MiniChatDialogView/coinHeader", "180");
    EXPECT_EQ(Text("MiniChatDialogView/emote_2/emotePrice"), "250");
    Tap("MiniChatDialogView/emote_2");
    // Emote 2 costs 250, more than the 180 at hand, yet its id is still reported: the dialog
    // leaves the decision to whoever opened it.
    EXPECT_EQ(chosen, QList{2});
    // The test plays that part and calls the QML function by name; its untyped parameter has to be
    // passed as a QVariant.
    QMetaObject::invokeMethod(&Item("MiniChatDialogView"), "showNotEnoughMoneyPopup", Q_ARG(QVariant, 2));
    WaitForText("MiniChatDialogView/emote_2/notEnoughCashView", "Not enough gold");
    // Scene coordinates make items with different parents comparable.
    const auto box = [&](const QString& name) {
        const QQuickItem& item = Item(name);
        return item.mapRectToScene(item.boundingRect());
    };
    EXPECT_FALSE(box("notEnoughCashView").intersects(box("coinHeader")));
    Screenshot("MiniChatDialogView");
    // Nothing closes the notice; it has to go by itself within three seconds.
    WaitGone("notEnoughCashView", 3s);
    CloseDialog("MiniChatDialogView");
}

TEST_F(UnreachedViews, TheOlderWidgetsShowTheBalancesTheRatingAndTheTurnTime) {
    SetBalance(1250, 6);
    Host(R"(HeaderCoinAnimation { objectName: "goldHeader"; anchors.centerIn: parent })",
         "import Chess.Account");
    WaitForText("goldHeader", "1250");
    Screenshot("HeaderCoinAnimation");

    Host(R"(EnergyHeader { objectName: "energyHeader"; anchors.centerIn: parent })", "import Chess.Account");
    // Only the current energy is checked, so the limit after the slash may vary.
    WaitForText("energyHeader", "6/");
    Screenshot("EnergyHeader");

    Get<StatsStorage>().EloRating.Set(1234);
    Host(R"(PlayerProfileButton { objectName: "profileButton"; anchors.centerIn: parent; size: 320 })",
         "import Chess.Account");
    WaitForText("profileButton/eloBadge", "1234");
    Screenshot("PlayerProfileButton");

    // This popup takes no view model: it sets its product and shows itself as soon as it is
    // created.
    Host(R"(PurchaseSummaryPopup {
            objectName: "purchaseSummary"
            Component.onCompleted: { setProductIcon("chess_gold_huge_pack"); show() }
        })",
         "import Chess.Shop");
    WaitForText("purchaseSummary", "Thank you!");
    Wait("purchaseSummary/okButton");
    EXPECT_EQ(Property("purchaseSummary/productIcon", "name"), "shop/gold_chest");
    Screenshot("PurchaseSummaryPopup");

    // The handle stays in the test, which changes the timer while the view watches it; Host() gets
    // only the plain pointer.
    const auto timer = Game().All().Make<Game::TurnTimer>();
    Host(R"(TurnTimerView { objectName: "turnTimer"; anchors.centerIn: parent; timer: hostedModel })",
         "import Chess.Game", timer.get());
    // 75 seconds read as one minute and fifteen, and 9 is padded to "00:09".
    timer->SetRemainingSeconds(75);
    timer->Show();
    WaitForText("turnTimer", "01:15");
    timer->SetRemainingSeconds(9);
    WaitForText("turnTimer", "00:09");
    timer->Dim(true);
    // The comparison below is exact, so the dimming has to be over before the opacity is read.
    Advance(1s);
    EXPECT_EQ(Property("turnTimer/clockText", "opacity").toDouble(), 0.4);
    Screenshot("TurnTimerView");
}

} // namespace
} // namespace Chess::Testing
