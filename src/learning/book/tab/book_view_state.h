#pragma once

#include "ui/framework/home/home_context_data.h"
#include "ui/kit/progress/progress_view_states.h"

#include <QUrl>

namespace Chess::Learning {

struct BookmarkViewState {
    QString BookmarkText;
    QString PagesText;
    bool IsPagesTextVisible = false;
    bool HasUnseenPage = false;
    Chess::CategoryId CategoryId = Chess::CategoryId::Openings;
    VIEW_FIELDS(BookmarkText, PagesText, IsPagesTextVisible, HasUnseenPage, CategoryId)
};

struct BookPlayerAvatarViewState {
    QString PlayerSprite;
    QUrl FlagSprite;
    VIEW_FIELDS(PlayerSprite, FlagSprite)
};

/// A row of any category's list. A locked one has only its number and title.
struct BookListItem {
    QString Id;
    bool IsLocked = false;
    /// Empty for a player.
    QString NumberText;
    QString TitleText;
    /// An opening's icon for solved or unsolved.
    QString StatusSprite;
    std::optional<BookPlayerAvatarViewState> PlayerAvatarViewState;
    bool Seen = false;
    VIEW_FIELDS(Id, IsLocked, NumberText, TitleText, StatusSprite, PlayerAvatarViewState, Seen)
};

struct ListPageViewState {
    /// Empty for the players.
    QString TitleText;
    std::vector<BookListItem> Items;
    VIEW_FIELDS(TitleText, Items)
};

/// A page of any category; what its category doesn't have stays empty.
struct ContentPageViewState {
    QString TitleText;
    QString IntroText;
    QStringList Paragraphs;
    QString Illustration;
    std::optional<BookPlayerAvatarViewState> PlayerAvatarViewState;
    /// The position at the end of an opening's lesson. Null, with no learn button, if its script is faulty.
    QObject* Board = nullptr;
    QString LearnButtonText;
    VIEW_FIELDS(TitleText, IntroText, Paragraphs, Illustration, PlayerAvatarViewState, Board, LearnButtonText)
};

struct BookViewState {
    CategoryId CurrentCategoryId = CategoryId::Openings;
    PageType CurrentPageType = PageType::List;
    QString CurrentPageId;
    std::vector<BookmarkViewState> BookmarkViewStates;
    ListPageViewState ListPage;
    ContentPageViewState ContentPage;
    bool IsPreviousPageButtonVisible = false;
    bool IsNextPageButtonVisible = false;
    bool XpProgressVisible = false;
    ProgressBarViewState XpProgressState;
    /// The board of every opening's page, there from the start so that a page can be made before one opens.
    QObject* OpeningBoard = nullptr;
    VIEW_FIELDS(CurrentCategoryId, CurrentPageType, CurrentPageId, BookmarkViewStates, ListPage, ContentPage,
                IsPreviousPageButtonVisible, IsNextPageButtonVisible, XpProgressVisible, XpProgressState,
                OpeningBoard)
};

} // namespace Chess::Learning
