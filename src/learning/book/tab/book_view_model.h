#pragma once

#include "game/move_list_board/chess_board_view.h"
#include "learning/book/book_data.h"
#include "learning/book/tab/book_view_state.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class CountryFlags;
class HomeContext;
} // namespace Chess
namespace Chess::Shop {
class CurrencyPanelViewModel;
}

namespace Chess::Learning {

class PracticeGameContext;

/// The Book tab. The home context holds the address of the page on show, so every request only changes
/// that address, and the page opens in answer.
class BookViewModel : public ViewModel<BookViewState> {
    Q_OBJECT

public:
    BookViewModel(BookData& book, HomeContext& context, PracticeGameContext& practice,
                  Shop::CurrencyPanelViewModel& currencyPanel, Game::GameServices& gameServices,
                  LocalizationManager& texts, CountryFlags& flags, AudioController& sounds,
                  UserActivity& activity);

    /// By the bookmark's place: openings, facts, players.
    Q_INVOKABLE void RequestBookmarkSelected(int index);
    /// A page of the category on show.
    Q_INVOKABLE void RequestOpenContentPage(const QString& pageId);
    Q_INVOKABLE void RequestOpenPreviousPage() { TurnTo(_currentBrowser.Previous()); }
    Q_INVOKABLE void RequestOpenNextPage() { TurnTo(_currentBrowser.Next()); }
    Q_INVOKABLE void RequestOpenPracticeGameScene();
    /// The XP bar takes the place of the currency headers while the Book is on show.
    Q_INVOKABLE void SetShown(bool isShown);

private:
    BookViewState InitState(const HandOver& data) override;
    void Init(const HandOver& data) override;
    void Clear() override;

    PageData Address() const;
    void TurnTo(std::optional<const BookPage*> page);
    void OpenPage();

    std::vector<BookmarkViewState> DescribeBookmarks(const BookPage* pageOnShow) const;
    ListPageViewState DescribeList(CategoryId category) const;
    BookListItem DescribeItem(const BookPage& page) const;
    ContentPageViewState DescribeContent(const BookPage& page);
    std::optional<BookPlayerAvatarViewState> DescribeAvatar(const BookPage& page) const;
    /// False if the opening has no usable lesson.
    bool ShowEndPosition(const BookPage& opening);

    BookData& _book;
    HomeContext& _context;
    PracticeGameContext& _practice;
    Shop::CurrencyPanelViewModel& _currencyPanel;
    Game::GameServices& _gameServices;
    LocalizationManager& _texts;
    CountryFlags& _flags;
    AudioController& _sounds;
    UserActivity& _activity;
    BookData::Browser _currentBrowser{{}};
    std::optional<Game::ChessBoardView> _openingBoard;
    bool _isShown = false;
};

} // namespace Chess::Learning
