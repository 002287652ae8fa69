/*
 * Checks the scrolling widgets: a ranking with the player's own row pinned, a list with loading,
 * error and empty states, and a pager. The tests set contentY or items directly, or tap and drag,
 * then look up items by name. An item that isn't showing is expected not to be found. The Pager
 * fixture fills its pages only after the widget exists, so its starting screen must wait for them.
 */
#include "kit_support/kit_test.h"

namespace Chess::Testing {
namespace {

using Lists = KitTest;

TEST_F(Lists, TheOwnRowIsPinnedToTheEdgeItLeftBy) {
    Show(R"(PinnedRowList {
        id: list; width: 900; height: 500; rowHeight: 100; spacing: 0; ownIndex: 10
        items: Array.from(Array(30).keys())
        delegate: Item { required property var item; width: list.width; height: 100 } })");
    // Not a place used by the cases below, which expect 0, 400 or -12, so a missing row can't pass
    // for a pinned one.
    constexpr double Hidden = -1;
    const auto pinnedAt = [&](int scrolled) {
        Run(QString("list.contentY = %1").arg(scrolled));
        return Find("pinnedRow") ? Find("pinnedRow")->y() : Hidden;
    };
    // Row 10 spans 1000 to 1100 in a view 500 high. It is whole from 1100 - 500 = 600 up to 1000.
    // One pixel less pins it at the bottom, 500 - 100 = 400, and one more pins it at the top.
    const std::pair<int, double> cases[] = {{0, 400},       {599, 400}, {600, Hidden},
                                            {1000, Hidden}, {1001, 0},  {2500, 0}};
    for (const auto& [scrolled, y] : cases) {
        EXPECT_EQ(pinnedAt(scrolled), y) << scrolled;
    }

    Run("list.topTolerance = 12");
    EXPECT_EQ(pinnedAt(1012), Hidden);
    EXPECT_EQ(pinnedAt(1013), -12);

    Run("list.ownIndex = -1");
    EXPECT_EQ(pinnedAt(0), Hidden);
    // ownItem stands in for a row that isn't among the items. 2500 is the very end, 30 * 100 -
    // 500, and the copy still sits at the bottom.
    Run("list.ownItem = 150");
    EXPECT_EQ(pinnedAt(2500), 400) << "a player ranked beyond the list";
    Run("list.items = []");
    EXPECT_EQ(pinnedAt(0), Hidden);
}

// Rows scroll past the pinned copy at either edge, and none shows under it or in the gap beside it.
TEST_F(Lists, TheRowsEndAGapShortOfThePinnedRow) {
    Show(R"(PinnedRowList {
        id: list; width: 900; height: 500; rowHeight: 100; spacing: 20; ownIndex: 10
        items: Array.from(Array(30).keys())
        delegate: Rectangle { required property var item; width: list.width; height: 100; color: "red" } })");
    // Scrolled by, the pinned copy's place and a point in the gap beside it.
    const struct {
        int Scrolled;
        double PinnedAt;
        double Gap;
    } cases[] = {{0, 400, 382}, {130, 400, 382}, {1300, 0, 102}, {1390, 0, 102}};
    for (const auto& [scrolled, pinnedAt, gap] : cases) {
        Run(QString("list.contentY = %1").arg(scrolled));
        ASSERT_TRUE(Find("pinnedRow")) << scrolled;
        EXPECT_EQ(Find("pinnedRow")->y(), pinnedAt) << scrolled;
        const auto pointAt = [&](int x) {
            return Run(QString("list.mapToItem(null, %1, %2)").arg(x).arg(gap)).toPoint();
        };
        const QImage shot = Shot();
        // The list is 900 wide, so 450 lies inside it and 950 outside. Equal colours mean that
        // only the background shows in the gap.
        EXPECT_EQ(shot.pixelColor(pointAt(450)).name(), shot.pixelColor(pointAt(950)).name())
            << "beside the list, at " << scrolled;
    }
}

TEST_F(Lists, AListShowsOneStateAtATime) {
    Show(R"(ItemList {
        id: list; width: 900; height: 900; loading: true; errorText: "Failed"; retryText: "Retry"; emptyText: "None"
        onRetry: errorText = ""
        delegate: Item { objectName: "row"; height: 100 } })");
    EXPECT_TRUE(Find("loadingIndicator"));
    EXPECT_FALSE(Find("noticeText"));
    Run("list.loading = false");
    // Loading goes before the error, and the error before the empty text. The retry handler clears
    // the error, which leaves "None".
    Tap("retryButton");
    EXPECT_EQ(Find("noticeText")->property("text"), "None");

    Run("list.items = Array.from(Array(30).keys()); list.scrollToEnd()");
    Play(500ms);
    EXPECT_TRUE(Find("row"));
    EXPECT_FALSE(Find("noticeText"));
    // A ListView may move its content's origin away from 0, so originY is taken off before the end
    // is compared.
    EXPECT_GE(Number("list.contentY - list.originY + list.height"), Number("list.contentHeight"));
}

// What a list stands in with is made only once it shows, also when what hides it is a screen around it.
TEST_F(Lists, AHiddenListShowsItsStateOnceItComesIntoView) {
    Show(R"(Item {
        id: screen; visible: false
        ItemList { id: list; width: 900; height: 900; loading: true; emptyText: "None"
            delegate: Item { height: 100 } } })");
    EXPECT_FALSE(Find("loadingIndicator"));
    Run("screen.visible = true");
    EXPECT_TRUE(Find("loadingIndicator"));
    // The state changes while the screen is hidden, so what appears must follow the present state
    // and not the one last shown.
    Run("screen.visible = false; list.loading = false; screen.visible = true");
    ASSERT_TRUE(Find("noticeText"));
    EXPECT_EQ(Find("noticeText")->property("text"), "None");
    EXPECT_FALSE(Find("loadingIndicator"));
    Run("list.loading = true");
    EXPECT_TRUE(Find("loadingIndicator"));
    EXPECT_FALSE(Find("noticeText"));
}

struct Pager : KitTest {
    Pager() {
        Show(R"(ViewPager {
            id: pager; objectName: "pager"; width: 1080; height: 500; pageWidth: 600; startingScreen: 1
            arrowsVisible: true; onPageChanged: (index, item) => log(index + item)
            delegate: PagerCell { objectName: item } })");
        Run("pager.items = ['a', 'b', 'c']");
        Play(1s);
    }

    double OffCentre(const QString& page) {
        // Half of the pager's width of 1080, so 0 means that the page is centred and a positive
        // result that it lies to the right.
        return Find(page)->mapToItem(Find("pager"), Find(page)->boundingRect().center()).x() - 540;
    }
};

TEST_F(Pager, StartsOnItsStartingScreenAndStopsAtTheEnds) {
    EXPECT_NEAR(OffCentre("b"), 0, 1);
    Tap("nextButton");
    // The argument is a step, not a page number: one more from the last page stays there and logs
    // nothing.
    Run("pager.goToScreenModel(1)");
    Play(1s);
    EXPECT_NEAR(OffCentre("c"), 0, 1);
    EXPECT_FALSE(Find("nextButton"));
    // From page 2, -5 stops at 0 and -1 then changes nothing. An item the pager doesn't have leads
    // to the first page.
    Run("pager.goToScreenModel(-5); pager.goToScreenModel(-1); pager.goToModel('b'); pager.goToModel('z')");
    EXPECT_EQ(TakeLog(), "2c 0a 1b 0a");

    Run("pager.items = []");
    EXPECT_EQ(Number("pager.currentPage"), -1);
}

TEST_F(Pager, ASwipeSettlesOnTheNextPageAndNewDataKeepsIt) {
    // 220 is less than half of a 600 wide page, yet the swipe still carries to the next one.
    Drag("pager", {-220, 0});
    Play(2s);
    EXPECT_EQ(TakeLog(), "2c");
    Run("pager.items = ['a', 'b', 'C']");
    Play(1s);
    EXPECT_NEAR(OffCentre("C"), 0, 1);
}

} // namespace
} // namespace Chess::Testing
