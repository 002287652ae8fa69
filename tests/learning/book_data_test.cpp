/*
 * Tests how experience points unlock the book's pages, what survives a restart, how a browser
 * steps through a category and how damaged storage is read. The tests reach the data through
 * Book() and write to BookStorage directly where they need a certain state.
 */
#include "fixture/game_test.h"
#include "learning/book/book_data.h"
#include "learning/book/module.h"

namespace Chess::Testing {
namespace {

using namespace Learning;

struct BookDataTest : GameTest {
    BookDataTest() { Use(RegisterBookData); }
    BookData& Book() { return Get<BookData>(); }
};

TEST_F(BookDataTest, PagesCostMoreAndMoreUntilAllAreUnlocked) {
    EXPECT_EQ(Book().UnlockedCount(), 3);
    int total = 0;
    // One point less than the price unlocks nothing, and the single point after it completes the
    // price, so points carry over between calls. The 27 prices and the 3 pages open at the start
    // cover the whole book.
    for (const int cost : {5,  6,  10, 19, 42, 44, 46, 49, 51,  54,  56,  59,  62, 65,
                           68, 72, 75, 79, 83, 87, 92, 96, 101, 106, 111, 117, 123}) {
        EXPECT_EQ(Book().TryUnlockNextPages(cost - 1).size(), 0) << cost;
        EXPECT_EQ(Book().TryUnlockNextPages(1).size(), 1) << cost;
        total += cost;
    }
    EXPECT_EQ(total, 1778);
    EXPECT_EQ(Book().LockedCount(), 0);
    EXPECT_EQ(TakeEvents().filter("book_player_unlock").size(), 9);

    EXPECT_THAT(Book().TryUnlockNextPages(500), testing::IsEmpty());
    // The last unlock used up its points exactly, so the counter holds just the 500 that found no
    // page to buy.
    EXPECT_EQ(Book().XpCounter(), 500);
    EXPECT_TRUE(Logged("No pages to unlock found"));
}

TEST_F(BookDataTest, OneGainUnlocksSeveralPagesAndARestartKeepsThemAndWhatWasRead) {
    const auto pages = Book().TryUnlockNextPages(100);
    ASSERT_EQ(pages.size(), 5);
    Book().SetSeen(*pages[0]);

    Restart();

    // The 100 points pay for 5 + 6 + 10 + 19 + 42 = 82, which leaves 18, too few for the next page
    // at 44. Five new pages join the first 3, and one of the 8 has been read.
    EXPECT_EQ(Book().XpCounter(), 18);
    EXPECT_EQ(Book().UnlockedCount(), 8);
    EXPECT_EQ(Book().UnseenCount(), 7);
}

TEST_F(BookDataTest, ABrowserStartsAtTheGivenPageWithoutOneAtTheFirstAndOnlySeesUnlockedPages) {
    Get<BookStorage>().UnlockedIndex.Set(Json{{"facts", 2}});
    struct Case {
        QString CurrentPageId;
        std::optional<QString> Current;
        std::optional<QString> Next;
    };
    // Index 2 unlocks three pages: 946, 4d7 and 1ef. The last has no next page, and the locked 182
    // counts as no current page, so the next one is the first.
    for (const auto& [currentPageId, current, next] : {Case{"", "946", "4d7"}, Case{"4d7", "4d7", "1ef"},
                                                       Case{"1ef", "1ef", {}}, Case{"182", {}, "946"}}) {
        BookData::Browser browser = Book().GetBrowser(CategoryId::Facts, currentPageId);
        const auto idOf = [](std::optional<const BookPage*> page) {
            return page ? std::optional((*page)->Id) : std::nullopt;
        };
        EXPECT_EQ(idOf(browser.Current()), current) << currentPageId.toStdString();
        EXPECT_EQ(idOf(browser.Next()), next) << currentPageId.toStdString();
    }
}

TEST_F(BookDataTest, DamagedIndexesCountAsTheFirstPage) {
    for (const Json& stored : {Json{{"facts", -4}, {"players", "many"}}, Json("text")}) {
        Get<BookStorage>().UnlockedIndex.Set(stored);
        // Starting from 0 makes the 5 points below pay for exactly one page in both rounds.
        Get<BookStorage>().XpCounter.Set(0);
        EXPECT_EQ(Book().UnlockedCount(), 3);
        Book().TryUnlockNextPages(5);
        EXPECT_EQ(Book().UnlockedCount(), 4);
    }
}

} // namespace
} // namespace Chess::Testing
