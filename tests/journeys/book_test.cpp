/*
 * Reads the book of chess as a player does, from bookmark to list to page to lesson, and checks
 * what is unlocked, seen and solved. XP unlocks pages, opening a page marks it as seen, and a
 * lesson played to its end gives its page a star. Several tests restart the game to see that this
 * progress was stored. Items are found by page id, taken from BookData where the order matters.
 */
#include "account/signed_in/account.h"
#include "journey_support/journey.h"
#include "learning/book/book_data.h"
#include "ui/framework/home/developer_actions.h"
#include "ui/framework/home/home_context.h"

#include <QQuickItem>

namespace Chess::Testing {
namespace {

using Learning::BookData;

struct BookJourney : Journey {
    BookData& Book() { return Get<BookData>(); }

    // The category must have a page, and its first one must be unlocked to be tapped. Waiting for
    // the page lets callers check its content at once.
    void OpenFirstPageOf(const QString& bookmark, CategoryId category) {
        Tap(bookmark);
        Tap("page_" + Book().PagesOf(category).front()->Id);
        Wait("bookPage");
    }
};

TEST_F(BookJourney, TheBadgeStaysUntilTheFirstThreePagesAreReadAndXpUnlocksMore) {
    Start();
    Tap("bookTab");
    WaitForText("bookXpBar", "XP 0/5");
    Screenshot("book_new");
    EXPECT_FALSE(CanTap("page_584"));

    OpenFirstPageOf("bookmarkOpenings", CategoryId::Openings);
    EXPECT_FALSE(IsShown("nextPageButton"));
    OpenFirstPageOf("bookmarkFacts", CategoryId::Facts);
    EXPECT_TRUE(IsShown("bookTab/notificationIndicator"));
    OpenFirstPageOf("bookmarkPlayers", CategoryId::Players);
    WaitGone("bookTab/notificationIndicator");
    // The match is exact: one event for each page opened, in this order, and no other event of the
    // book.
    EXPECT_THAT(Fakes.Analytics.Events.filter("book_"),
                testing::ElementsAre("book_opening_open", "book_fact_open", "book_player_open"));

    Tap("menuTab");
    Tap("bookTab");
    WaitForText("pageTitle", "Philidor");

    // The first page costs 5 XP and the next one 6. Of the 10 gained, 5 unlock a page and 5
    // remain, hence "XP 5/6" and a new badge for the unread page.
    emit Get<Accounts::Account>().OnXpGained(10);
    Restart();
    Wait("bookTab/notificationIndicator");
    Tap("bookTab");
    WaitForText("bookXpBar", "XP 5/6");
}

// The list has a row for each page, and the rows made stay when the tab comes back.
TEST_F(BookJourney, TheListHasARowForEveryPageAndKeepsItsRowsWhenTheTabComesBack) {
    // Counts the rows of the list's model, including those out of sight.
    const auto rowCount = [&] { return Item("bookList").property("count").toInt(); };
    Start();
    Tap("bookTab");
    Advance(1s);
    EXPECT_EQ(rowCount(), std::ssize(Book().PagesOf(CategoryId::Openings)));
    // One further down, yet in sight.
    const QPointer<QQuickItem> row = &Item("page_" + Book().PagesOf(CategoryId::Openings).at(5)->Id);

    Tap("menuTab");
    Tap("bookTab");
    Advance(1s);
    // The pointer becomes null when its item is destroyed, so this fails if the row was made anew,
    // even under the same name.
    EXPECT_TRUE(row);
    Tap("bookmarkPlayers");
    Advance(1s);
    EXPECT_EQ(rowCount(), std::ssize(Book().PagesOf(CategoryId::Players)));
}

// The page is made while the list shows, before an entry is tapped: an opening's page then has its position,
// and a fact's page no board.
TEST_F(BookJourney, APageMadeAheadHasABoardOnlyForAnOpening) {
    Start();
    Tap("bookTab");
    Advance(2s);
    OpenFirstPageOf("bookmarkOpenings", CategoryId::Openings);
    // The first opening is the Italian Game, which has its bishop on c4 and all 32 pieces still on
    // the board.
    EXPECT_THAT(List().filter("piece_"), testing::Contains("piece_white_bishop_c4"));
    EXPECT_EQ(List().filter("piece_").size(), 32);
    OpenFirstPageOf("bookmarkFacts", CategoryId::Facts);
    EXPECT_FALSE(IsShown("square_e4"));
}

TEST_F(BookJourney, TheGameQuitsCleanlyWhileABookmarkStillMoves) {
    Start();
    Tap("bookTab");
    Press("bookmarkPlayers");
    MoveTo("bookmarkPlayers");
    Release();
    // Nothing waits after the release, so the game is told to go back while the bookmark is
    // moving.
    Back();
    EXPECT_TRUE(HasQuit());
    Stop();
}

TEST_F(BookJourney, AnOpeningIsLearnedToItsEndAndStaysSolvedAfterATransfer) {
    Start();
    Tap("bookTab");
    OpenFirstPageOf("bookmarkOpenings", CategoryId::Openings);
    Tap("learnButton");
    Wait("nextTextButton");
    Screenshot("lesson_introduction");
    // The number of texts is left open: the loop taps on until the practice bar replaces them. The
    // step is counted only for the picture.
    for (int step = 1; !IsShown("practiceProgress"); ++step) {
        Tap("nextTextButton");
        if (step == 5) {
            Screenshot("lesson_move");
        }
    }
    WaitForText("practiceProgress", "12/12");
    Screenshot("lesson_timeline");
    EXPECT_FALSE(CanTap("nextMoveButton"));
    // Each step starts where the one before ended: 12 to 11, to 0, to 1 and back to 12.
    const std::pair<const char*, const char*> steps[] = {{"previousMoveButton", "11/12"},
                                                         {"firstMoveButton", "0/12"},
                                                         {"nextMoveButton", "1/12"},
                                                         {"lastMoveButton", "12/12"}};
    for (const auto& [button, counter] : steps) {
        Tap(button);
        WaitForText("practiceProgress", counter);
    }

    Back();
    WaitForText("pageTitle", "Italian Game");
    EXPECT_FALSE(CanTap("goldHeader")) << "It lies over the XP bar";
    Tap("bookmarkOpenings");
    Wait("page_182/star");

    // What an import does to the stored values, while the settings are open.
    emit Get<HomeContext>().SettingsEntered();
    ASSERT_TRUE(Get<Storage>().Import(Get<Storage>().Export()));
    emit Get<Accounts::Account>().OnAccountImported();
    Restart();
    Tap("bookTab");
    Wait("page_182/star");
    EXPECT_FALSE(Book().HasUnseenPage());
}

TEST_F(BookJourney, DevelopersUnlockOnePageOrAll) {
    Start();
    // A failed ASSERT leaves only this lambda, so an unknown name is reported and never run, but
    // the test goes on.
    const auto run = [this](const QString& name) {
        const auto& actions = Get<DeveloperActions>().All();
        const auto action = std::ranges::find_if(actions, [&](const auto& one) { return one.Name == name; });
        ASSERT_NE(action, actions.end());
        action->Run();
    };
    // 2 is less than the 5 XP of the first page, so nothing is unlocked yet and the action alone
    // accounts for the one page more.
    Book().TryUnlockNextPages(2);
    run("BookOfChessUnlockNextPage");
    EXPECT_EQ(Book().UnlockedCount(), BookData::DefaultUnlockedCount + 1);
    run("BookOfChessUnlockAllPages");
    EXPECT_EQ(Book().LockedCount(), 0);
}

TEST_F(BookJourney, EveryPageFitsWithoutScrolling) {
    Start();
    // Enough XP for the whole book; the XP bar is gone at the end because nothing is left to
    // unlock.
    Book().TryUnlockNextPages(1778);
    Tap("bookTab");
    for (const CategoryId category : {CategoryId::Openings, CategoryId::Facts, CategoryId::Players}) {
        const QString bookmark = "bookmark" + ToViewValue(category).toString();
        Tap(bookmark);
        Screenshot("book_list_" + Learning::KeyOf(category));
        OpenFirstPageOf(bookmark, category);
        // The next button leads through the pages in the order of PagesOf(), so loop and screen
        // stay in step. The last page has no such button.
        for (const Learning::BookPage* page : Book().PagesOf(category)) {
            WaitForText("pageTitle", page->Title());
            Screenshot(Format("book_{}_{}", Learning::KeyOf(category), page->Position));
            // Positions start at 0, so the first page reads "1/10"; each category has ten pages.
            EXPECT_EQ(Text(bookmark + "/pagesText"), Format("{}/10", page->Position + 1));
            EXPECT_LE(Property("bookPage", "contentHeight").toReal(), Item("bookPage").height())
                << page->Title().toStdString();
            if (IsShown("nextPageButton")) {
                Tap("nextPageButton");
            }
        }
    }
    EXPECT_FALSE(IsShown("bookXpBar"));
    EXPECT_FALSE(Book().HasUnseenPage());
}

} // namespace
} // namespace Chess::Testing
