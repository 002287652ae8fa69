#include "core/texts/localization_manager.h"
#include "journey_support/journey.h"
#include "platform/alert_dialog.h"
#include "sample_views/counter_view_model.h"
#include "ui/framework/errors/online_api_error_handler.h"
#include "ui/framework/navigation/loading_scene_animation.h"
#include "ui/framework/simple_popup/simple_popup.h"
#include "ui/framework/window/game_window.h"

#include <QQuickItem>

namespace Chess::Testing {
namespace {

using testing::ElementsAre;

struct ScreenFramework : Journey {
    void SetUp() override {
        ReplaceServices = [](Services& services) {
            AddView<CounterViewModel>(services);
            AddRepeatedView<CounterViewModel>(services, "OwnCounterView");
            AddPlainView(services, "SampleScene");
        };
        Start();
    }
    CounterViewModel& Counter() { return Get<CounterViewModel>(); }
};

TEST_F(ScreenFramework, AViewShowsItsStateHandlesEffectsAndSurvivesAFailingAction) {
    Open("scene", "CounterView");
    EXPECT_EQ(Property("CounterView", "greetings"), 2);
    EXPECT_EQ(Text("row_a") + Text("row_b"), "Gladnone");

    const QPointer<QQuickItem> row = &Item("row_a");
    Tap("fail");
    Tap("add");
    EXPECT_EQ(Text("count"), "1");
    EXPECT_EQ(&Item("row_a"), row);
    EXPECT_THAT(TakeProblems(), ElementsAre("Unhandled error: broken action"));
}

TEST_F(ScreenFramework, ASceneReloadedOntoItselfStartsAfreshAndStaysAlive) {
    Open("scene", "CounterView");
    Tap("add");
    Forget(Counter().AddLater());
    Get<LoadingSceneAnimation>().StartAnimation("CounterView");
    Advance(250ms);
    EXPECT_FALSE(CanTap("add"));
    Advance(2s);
    EXPECT_FALSE(IsShown("loadingCover"));
    EXPECT_THAT(Counter().Calls, ElementsAre("InitState", "Init", "Clear", "InitState", "Init"));
    Tap("add");
    EXPECT_EQ(Text("count"), "1");
}

TEST_F(ScreenFramework, TabsObserveOnlyWhileCurrentAndRepeatedViewsKeepApart) {
    Open("scene", "SampleScene");
    EXPECT_TRUE(Counter().Calls.isEmpty());
    Item("SampleScene").setProperty("isTabCurrent", true);
    Item("SampleScene").setProperty("isTabCurrent", false);
    Counter().Add(5);
    EXPECT_EQ(Text("tab/count"), "0");
    Item("SampleScene").setProperty("isTabCurrent", true);
    EXPECT_EQ(Text("tab/count"), "5");
    EXPECT_THAT(Counter().Calls, ElementsAre("InitState", "Init", "Reload"));

    Tap("own_20/add");
    EXPECT_EQ(Text("own_10/count") + ' ' + Text("own_20/count"), "10 21");
}

TEST_F(ScreenFramework, TextsAreLookedUpAgainWhenTheLanguageChanges) {
    Open("scene", "SampleScene");
    EXPECT_EQ(Text("label"), "Do you want to remove 1 from the clan?");
    emit Get<LocalizationManager>().LanguageChanged();
    EXPECT_EQ(Text("label"), "Do you want to remove 2 from the clan?");
}

TEST_F(ScreenFramework, ADialogTakesNoInputUntilItHasSettled) {
    Open("scene", "CounterView");
    Open("dialog", "NotIdentifiedErrorDialog");
    Advance(250ms);
    EXPECT_FALSE(CanTap("acceptButton"));
    Back();
    Advance(1s);
    EXPECT_TRUE(CanTap("acceptButton"));
    Screenshot("not_identified_error");
    Back();
    WaitGone("NotIdentifiedErrorDialog");
    EXPECT_EQ(Text("count"), "0");
}

TEST_F(ScreenFramework, TheDriverTypesScrollsAndSkipsTime) {
    Open("scene", "SampleScene");
    Tap("field");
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
    EXPECT_EQ(Text("late"), "waiting");
    Advance(1min);
    EXPECT_EQ(Text("late"), "done");
}

TEST_F(ScreenFramework, APopupKeepsTapsAndBackFromTheSceneAndTheNextWaitsForIt) {
    Open("scene", "CounterView");
    auto first = Get<SimplePopup>().Ask(SurrenderDataPack);
    Screenshot("simple_popup");
    EXPECT_FALSE(CanTap("add"));
    auto second = Get<SimplePopup>().Ask(RestartLocalGameDataPack, 50);
    Advance(400ms);
    EXPECT_FALSE(CanTap("acceptButton") || IsShown("SimplePopupFeeView"));
    Screenshot("simple_popup_fee");
    EXPECT_FALSE(IsShown("SimplePopupView"));
    Tap("acceptButton");
    EXPECT_EQ(Await(std::move(first)), SimplePopupAnswer::Dismissed);
    EXPECT_EQ(Await(std::move(second)), SimplePopupAnswer::Accepted);

    auto third = Get<SimplePopup>().Ask(DrawInfoDataPack);
    // The overlay dims the screen at once, and is gone as soon as the popup is.
    EXPECT_EQ(Property("popupOverlay", "opacity"), 1);
    Wait("SimplePopupView");
    Back();
    WaitGone("SimplePopupView");
    EXPECT_FALSE(IsShown("popupOverlay"));
    EXPECT_EQ(Text("count"), "0");
    Back();
    EXPECT_EQ(Text("count"), "1000");
}

TEST_F(ScreenFramework, AnAlertLiesOverTheUpdatePromptWhichLeadsToTheStore) {
    Get<OnlineApiErrorHandler>().ShowWrongAPIPopup();
    Screenshot("update_prompt");
    Get<AlertDialog>().DisplayDialog("Error", "<b>Plain</b> text");
    Screenshot("alert");
    EXPECT_FALSE(CanTap("WrongApiPopup/acceptButton"));
    Tap("alertOkButton");
    Tap("WrongApiPopup/acceptButton");
    WaitGone("WrongApiPopup");
    EXPECT_EQ(Fakes.Device.OpenedUrls.size(), 1);
}

TEST_F(ScreenFramework, TheStageGrowsTallerOnALongPhoneAndWiderOnATablet) {
    Open("scene", "CounterView");
    for (const auto [window, stage] :
         {std::pair(QSize(360, 840), QSizeF(1080, 2520)), std::pair(QSize(720, 960), QSizeF(1440, 1920))}) {
        Game().Window().resize(window);
        WaitUntil([&] { return Item("CounterView").size() == stage; }, "the stage to fit");
        Tap("add");
    }
    EXPECT_EQ(Text("count"), "2");
}

// Loaded parts go first, each in a turn of its own, so that no frame waits for a whole scene to be destroyed.
TEST_F(ScreenFramework, AClosedSceneIsTakenApartInnermostFirstUntilNothingIsLeft) {
    Open("scene", "SampleScene");
    Wait("innerPart");
    QStringList gone;
    const QObject context;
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
    const auto run = [&] {
        Time.Advance(1s);
        return !RunUntil([] { return false; }, 100ms);
    };
    // Start-up may still be answering from the backend on a busy machine: let a quiet second pass first. A
    // screen that keeps drawing never gets one.
    for (int attempt = 0; attempt < 5; ++attempt) {
        frames = 0;
        run();
        if (frames == 0) {
            break;
        }
    }
    frames = 0;
    run();
    EXPECT_EQ(frames, 0);
    Counter().Add(1);
    EXPECT_TRUE(RunUntil([&] { return frames > 0; }));
}

} // namespace
} // namespace Chess::Testing
