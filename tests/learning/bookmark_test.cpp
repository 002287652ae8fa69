/*
 * Checks that a bookmark's ribbon has reached its place 20 ms after it is selected or released.
 */
#include "kit_support/kit_test.h"

namespace Chess::Testing {
namespace {

using BookmarkTest = KitTest;

TEST_F(BookmarkTest, ASelectedRibbonIsPutInPlaceAtOnce) {
    Show(R"(BookmarkView { id: mark; item: ({CategoryId: "Facts", BookmarkText: "Facts", PagesText: "",
                                             IsPagesTextVisible: false, HasUnseenPage: false}) })",
         "import Chess.Learning");
    // Read before the selection, so the test needs no fixed number for the resting place.
    const double resting = Number("mark.children[0].y");
    Run("mark.selected = true");
    Play(20ms);
    EXPECT_EQ(Number("mark.children[0].y"), 0);
    Run("mark.selected = false");
    Play(20ms);
    EXPECT_EQ(Number("mark.children[0].y"), resting);
}

} // namespace
} // namespace Chess::Testing
