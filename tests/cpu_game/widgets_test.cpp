/*
 * Shows single QML items and steps through their animations, reading positions, scales and
 * durations after each stretch of time. The stretches within a table add up, since Play continues
 * from where the last one ended. Expected values carry a tolerance wherever an animation is caught
 * in motion.
 */
#include "account_support/player_data.h"
#include "cpu_game/module.h"
#include "game/module.h"
#include "game/tutorial/tutorial_controller.h"
#include "kit_support/kit_test.h"
#include "results/module.h"

namespace Chess::Testing {
namespace {

struct GameWidgetsTest : KitTest {
    GameWidgetsTest() {
        Use(RegisterTestPlayerData);
        Use(Game::RegisterGame);
        Use(Results::RegisterResults);
        Use(CpuGame::RegisterCpuGame);
    }

    /// Where the tutorial's fingertip is, as a share of the way from the middle of one item to the other's.
    double HandWay(const QString& from, const QString& to) {
        // Centres are taken in scene coordinates, because the items compared may have different
        // parents.
        const auto middle = [&](const QString& name) {
            const QQuickItem* item = Find(name);
            return item->mapToScene(item->boundingRect().center());
        };
        const QQuickItem* hand = Find("tutorialHand");
        if (!hand) {
            // Far from both 0 and 1, so a hand that is missing fails the comparison instead of
            // passing for one at rest.
            return -1;
        }
        // The fingertip is the origin of the hand's parent, not a point of the hand itself.
        const QPointF tip = hand->parentItem()->mapToScene({});
        const QPointF start = middle(from);
        const QPointF way = middle(to) - start;
        // Projects the tip on the line between the middles. With middles at (175, 1575) and (560,
        // 660), a tip at (367.5, 1117.5) gives 0.5. A sideways offset leaves the share unchanged.
        return QPointF::dotProduct(tip - start, way) / QPointF::dotProduct(way, way);
    }
};

TEST_F(GameWidgetsTest, TheReviewPulseSwellsQuicklyAndSettlesSlowlyWithoutEnd) {
    Show("Item { id: button; ReviewPulse {} }", "import Chess.CpuGame");
    // Growing takes 350 ms and settling 500 ms, so 1200 ms is the second peak. Halfway down, a
    // linear return would give 1.15; the expected 1.09 shows that it slows towards the end.
    for (const auto& [time, scale] : {std::pair(350ms, 1.3), {500ms, 1.0}, {350ms, 1.3}, {250ms, 1.09}}) {
        Play(time);
        EXPECT_NEAR(Number("button.scale"), scale, 0.03);
    }
}

TEST_F(GameWidgetsTest, TheTutorialHandTapsFromOneTargetToTheOtherAgainAndAgain) {
    Show(R"(Item { objectName: "hintButton"; x: 100; y: 1500; width: 150; height: 150 }
            Item { objectName: "square_e4"; x: 500; y: 600; width: 120; height: 120 }
            TutorialOverlay {})",
         "import Chess.Game");
    auto& tutorial = Get<Game::TutorialController>();
    tutorial.Activate();
    tutorial.PerformHandAnimation("hintButton", "square_e4", 1s);
    // Out in 0.4 s, a tap of 0.46 s, back in 0.4 s; then a rest of a second.
    for (const auto& [time, way] :
         {std::pair(0ms, 0.0), {420ms, 1.0}, {900ms, 0.0}, {800ms, 0.0}, {700ms, 1.0}}) {
        // The looks fall at 0, 0.42, 1.32, 2.12 and 2.82 s. A round lasts 2.26 s, so the last one
        // is 0.56 s into the second round, during its tap.
        Play(time);
        EXPECT_NEAR(HandWay("hintButton", "square_e4"), way, 0.05);
    }
    tutorial.InstantTutorialHide();
    Play(100ms);
    EXPECT_FALSE(Find("tutorialHand"));
}

// It shows by its target and first draws back, every time it shows.
TEST_F(GameWidgetsTest, TheTutorialArrowBobsAwayFromItsTargetFirst) {
    Show("TutorialArrowAnimator { id: arrow }", "import Chess.Game");
    // The space between the lower edge of the arrow's first child and that of the whole item: 0
    // when the arrow is down at its target.
    const auto gap = [&] { return Number("arrow.height - arrow.children[0].y - arrow.children[0].height"); };
    for (int shown = 0; shown < 2; ++shown) {
        for (const auto& [time, distance] :
             {std::pair(0ms, 0.0), {200ms, 15.0}, {200ms, 30.0}, {400ms, 0.0}}) {
            Play(time);
            EXPECT_NEAR(gap(), distance, 3) << shown;
        }
        // Stops the arrow partway before hiding it, so the second pass proves that showing it
        // starts the movement afresh from 0.
        Play(200ms);
        Run("arrow.visible = false");
        Play(100ms);
        Run("arrow.visible = true");
    }
}

TEST_F(GameWidgetsTest, ThePickersArrowsTurnFasterForATenthOfASecond) {
    for (const auto& [qml, pager] : {std::pair("SkinsViewPager { width: 1080; height: 320 }", "skinsPager"),
                                     {"CPULevelChangePanel { width: 1080 }", "levelPager"}}) {
        Show(qml, "import Chess.Game\nimport Chess.CpuGame");
        Play(100ms);
        const auto duration = [&] { return Find(pager)->property("highlightMoveDuration").toDouble(); };
        const int page = Find(pager)->property("currentPage").toInt();
        const double normal = duration();
        Tap("nextButton");
        // The tap shortens the move to 15/40 of its usual length; a duration of 400 would become
        // 150.
        EXPECT_NEAR(duration(), normal * 15 / 40, 1) << pager;
        Play(150ms);
        // The usual duration must be back exactly, and the quick turn must still have moved the
        // pager by one page.
        EXPECT_EQ(duration(), normal) << pager;
        EXPECT_EQ(Find(pager)->property("currentPage"), page + 1) << pager;
    }
}

} // namespace
} // namespace Chess::Testing
