/*
 * Turns the page address in the home context into what the Book tab shows: a category's list or
 * the content of one page. Requests to open something don't change the view state themselves; they
 * set a new address, and the context's update leads to OpenPage, which fills the state. The
 * address tells whether content is wanted, but the page itself comes from the browser, so the
 * browser must be set before the address is opened.
 */
#include "learning/book/tab/book_view_model.h"

#include "core/analytics/user_activity.h"
#include "core/audio/audio_controller.h"
#include "core/countries/countries.h"
#include "core/log/log.h"
#include "core/texts/localization_manager.h"
#include "learning/practice/practice_board_state.h"
#include "learning/practice/practice_game_context.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "ui/framework/home/home_context.h"

namespace Chess::Learning {
namespace {

// The index in RequestBookmarkSelected is a place in this list, and DescribeBookmarks builds the
// bookmarks in the same order.
constexpr std::array Bookmarks{CategoryId::Openings, CategoryId::Facts, CategoryId::Players};

} // namespace

BookViewModel::BookViewModel(BookData& book, HomeContext& context, PracticeGameContext& practice,
                             Shop::CurrencyPanelViewModel& currencyPanel, Game::GameServices& gameServices,
                             LocalizationManager& texts, CountryFlags& flags, AudioController& sounds,
                             UserActivity& activity)
    : _book(book), _context(context), _practice(practice), _currencyPanel(currencyPanel),
      _gameServices(gameServices), _texts(texts), _flags(flags), _sounds(sounds), _activity(activity) {}

void BookViewModel::RequestBookmarkSelected(int index) {
    const CategoryId category = Bookmarks.at(index);
    _sounds.PlaySound(AudioClipKey::PAPER_CLICK);
    // The open category's bookmark leads back from a page to its list; on the list itself it just
    // makes its sound.
    if (category != State().CurrentCategoryId || State().CurrentPageType == PageType::Content) {
        _context.OpenBookHomeScreen({category, PageType::List});
    }
}

void BookViewModel::RequestOpenContentPage(const QString& pageId) {
    _currentBrowser = _book.GetBrowser(State().CurrentCategoryId, pageId);
    _context.OpenBookHomeScreen({State().CurrentCategoryId, PageType::Content, pageId});
}

void BookViewModel::RequestOpenPracticeGameScene() {
    _activity.LogBookPageLearn();
    // Needs a current page: value() throws if the browser has none.
    _practice.OpenPracticeGameScreen(*_currentBrowser.Current().value());
}

void BookViewModel::SetShown(bool isShown) {
    // Acts on a change only, so Clear can call it whether or not the tab is shown. The currency
    // header is hidden while the Book is shown.
    if (std::exchange(_isShown, isShown) != isShown) {
        _currencyPanel.SetHeaderVisibility(!isShown);
    }
}

BookViewState BookViewModel::InitState(const HandOver&) {
    const int xp = _book.XpCounter();
    const int required = _book.XpToUnlockRequired();
    // No page is open yet, so no bookmark carries a page count. The progress is shown only while
    // something is still locked.
    return {.BookmarkViewStates = DescribeBookmarks(nullptr),
            .XpProgressVisible = _book.LockedCount() > 0,
            .XpProgressState = {.Max = double(required),
                                .CurrentValue = double(xp),
                                .CurrentValueText = Format("XP {0}/{1}", xp, required)}};
}

void BookViewModel::Init(const HandOver&) {
    // The state is about to point to this board, so the board has to exist first.
    _openingBoard.emplace(_gameServices, Game::SkinSource::Practice);
    Update([this](BookViewState& state) { state.OpeningBoard = &_openingBoard->Board(); });
    // The tab may start straight at a page, so the browser is placed by the address before the
    // first OpenPage.
    _currentBrowser = _book.GetBrowser(Address().CategoryId, Address().PageId);
    OpenPage();
    if (const ContextStateBase* home = _context.State()) {
        Observe(*home, &ContextStateBase::OnUpdate, [this] { OpenPage(); });
    }
}

void BookViewModel::Clear() {
    SetShown(false);
    // Emptied before the board goes, because the state points to it.
    SetState({});
    _openingBoard.reset();
}

PageData BookViewModel::Address() const {
    return _context.Data().PageData.value_or(PageData());
}

void BookViewModel::TurnTo(std::optional<const BookPage*> page) {
    if (page) {
        _context.OpenBookHomeScreen({(*page)->Category, PageType::Content, (*page)->Id});
    }
}

void BookViewModel::OpenPage() {
    // An update can come while another tab is wanted; without this check it would play the sound
    // and could mark a page as seen.
    if (_context.Data().MenuDesiredTabId != NavigationBarTab::BOOK) {
        return;
    }
    _sounds.PlaySound(AudioClipKey::TURN_PAGE);
    const PageData address = Address();
    const bool isContent = address.PageType == PageType::Content;
    const BookPage* page = isContent ? _currentBrowser.Current().value_or(nullptr) : nullptr;
    if (isContent && !page) {
        Log::Error("Exception in requesting page: Page can't be found");
        // The state isn't touched, so the view keeps what it showed.
        return;
    }
    if (page) {
        _activity.LogBookPageOpen(page->AnalyticsCategory());
        // Done before the bookmarks are described below, so that this page no longer counts as
        // unseen in them.
        _book.SetSeen(*page);
    }
    Update([&](BookViewState& state) {
        state.CurrentCategoryId = address.CategoryId;
        state.CurrentPageType = address.PageType;
        state.CurrentPageId = page ? page->Id : QString();
        state.BookmarkViewStates = DescribeBookmarks(page);
        state.IsPreviousPageButtonVisible = page && _currentBrowser.HasPrevious();
        state.IsNextPageButtonVisible = page && _currentBrowser.HasNext();
        // The page state that isn't filled keeps its old content; CurrentPageType tells which of
        // the two counts.
        if (page) {
            state.ContentPage = DescribeContent(*page);
        } else {
            state.ListPage = DescribeList(address.CategoryId);
        }
    });
}

std::vector<BookmarkViewState> BookViewModel::DescribeBookmarks(const BookPage* pageOnShow) const {
    std::vector<BookmarkViewState> bookmarks;
    for (const CategoryId category : Bookmarks) {
        // Only the category of the page on show gets a count: the second page with four unlocked
        // reads 2/4.
        const bool isOpen = pageOnShow && pageOnShow->Category == category;
        bookmarks.push_back(
            {.BookmarkText = _book.Name(category),
             .PagesText =
                 isOpen ? Format("{0}/{1}", pageOnShow->Position + 1, _book.UnlockedCount(category)) : "",
             .IsPagesTextVisible = isOpen,
             .HasUnseenPage = _book.HasUnseenPage(category),
             .CategoryId = category});
    }
    return bookmarks;
}

ListPageViewState BookViewModel::DescribeList(CategoryId category) const {
    ListPageViewState list{.TitleText = category == CategoryId::Players ? "" : _book.Name(category)};
    // Locked pages are listed too; DescribeItem keeps their titles back.
    for (const BookPage* page : _book.PagesOf(category)) {
        list.Items.push_back(DescribeItem(*page));
    }
    return list;
}

BookListItem BookViewModel::DescribeItem(const BookPage& page) const {
    BookListItem item{.Id = page.Id,
                      .IsLocked = !page.Unlocked(),
                      .NumberText =
                          page.Category == CategoryId::Players ? "" : Format("{0}.", page.Position + 1)};
    // Returning here keeps the real title and, for a player, the portrait from showing before the
    // page is unlocked.
    if (item.IsLocked) {
        item.TitleText = _texts.GetLocalizedText(Format("book_{}_locked_title", KeyOf(page.Category)));
        return item;
    }
    item.TitleText = page.Title();
    item.Seen = page.Seen();
    item.PlayerAvatarViewState = DescribeAvatar(page);
    if (page.Category == CategoryId::Openings) {
        item.StatusSprite = page.Solved() ? "star" : "star_empty";
    }
    return item;
}

ContentPageViewState BookViewModel::DescribeContent(const BookPage& page) {
    // Each line of the text becomes a paragraph; empty lines are dropped.
    ContentPageViewState content{.TitleText = page.Title(),
                                 .Paragraphs = page.Text().split('\n', Qt::SkipEmptyParts),
                                 .PlayerAvatarViewState = DescribeAvatar(page)};
    if (page.Category == CategoryId::Players) {
        content.IntroText = page.Intro();
    } else if (page.Category == CategoryId::Facts) {
        // The pictures count from 1: position 0 shows book/facts/1.
        content.Illustration = Format("book/facts/{}", page.Position + 1);
    } else if (ShowEndPosition(page)) {
        // The button comes with the board: an opening whose script gives no lesson has neither.
        content.Board = &_openingBoard->Board();
        content.LearnButtonText = _texts.GetLocalizedText("book_openings_learn_button");
    }
    return content;
}

std::optional<BookPlayerAvatarViewState> BookViewModel::DescribeAvatar(const BookPage& page) const {
    if (page.Category != CategoryId::Players) {
        return std::nullopt;
    }
    return BookPlayerAvatarViewState{"book/players/" + page.ImageId, _flags.GetFlag(page.CountryCode)};
}

bool BookViewModel::ShowEndPosition(const BookPage& opening) {
    const auto lesson = PracticeBoardState::Of(opening.Practice());
    if (!lesson) {
        return false;
    }
    Game::BoardModel& board = _openingBoard->Board();
    // One board serves all openings, so the pieces of the last one have to go first.
    board.RemoveAllPieces();
    for (const auto& [field, piece] : lesson->EndPosition()) {
        // Lessons number the squares from a8 and the board from a1: field 36, which is e4, becomes
        // tile 28.
        board.AddPiece(piece.Color, static_cast<int>(piece.Kind), OpeningBoardFieldMapper::ToTile(field));
    }
    return true;
}

} // namespace Chess::Learning
