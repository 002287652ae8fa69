#include "kit_support/kit_test.h"

namespace Chess::LiveOps {
namespace {

using ChestOpeningTest = Testing::KitTest;

TEST_F(ChestOpeningTest, TheScreenDarkensQuicklyAtFirstAndThenMoreSlowly) {
    Show("ChestOpening { id: opening; onOpened: log('opened') }", "import Chess.Liveops");
    Run("opening.open(1)");
    // Half way through its 0.3 s the fade to 0.5 has come three quarters of the way.
    Play(150ms);
    EXPECT_NEAR(Find("chestOverlay")->opacity(), 0.375, 0.02);
    Play(200ms);
    EXPECT_DOUBLE_EQ(Find("chestOverlay")->opacity(), 0.5);
    Play(5s);
    EXPECT_EQ(TakeLog(), "opened");
}

} // namespace
} // namespace Chess::LiveOps
