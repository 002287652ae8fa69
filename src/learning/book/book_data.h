#pragma once

#include "core/collections/predicated_list_browser.h"
#include "learning/book/pages/book_page.h"

#include <QObject>

#include <deque>

namespace Chess {
class Random;
class UserActivity;
} // namespace Chess

namespace Chess::Learning {

/// The Book's thirty pages, which unlock one at a time with the XP of online games.
class BookData : public QObject {
    Q_OBJECT

public:
    using Pages = std::vector<const BookPage*>;
    using Browser = PredicatedListBrowser<const BookPage*>;

    /// The first page of each category.
    static constexpr int DefaultUnlockedCount = 3;

    BookData(BookStorage& storage, LocalizationManager& texts, UserActivity& activity, Random& random);

    // Each of these is of one category, or of the whole Book.
    Pages PagesOf(std::optional<CategoryId> category = {}) const;
    int UnlockedCount(std::optional<CategoryId> category = {}) const;
    int LockedCount(std::optional<CategoryId> category = {}) const;
    int UnseenCount(std::optional<CategoryId> category = {}) const;
    bool HasUnseenPage(std::optional<CategoryId> category = {}) const { return UnseenCount(category) > 0; }

    QString Name(CategoryId category) const;
    /// Steps through the category's unlocked pages from the given one, or without one from the first. An id
    /// that is not in the category starts before the first.
    Browser GetBrowser(CategoryId category, const QString& currentPageId) const;

    int XpCounter() const { return _storage.XpCounter.Value(); }
    int XpToUnlockRequired() const;
    int XpUnlockMissing() const { return XpToUnlockRequired() - XpCounter(); }
    double XpUnlockProgress() const { return double(XpCounter()) / XpToUnlockRequired(); }

    /// Adds the XP and unlocks the pages that it pays for, each in a category drawn by chance.
    Pages TryUnlockNextPages(int xp);
    /// For developers: it costs nothing.
    void UnlockAllPages();

    void SetSeen(const BookPage& page);
    /// An import brings the unlocked pages but not which were read; this keeps them from counting as new.
    void SetUnlockedPagesSeen();

signals:
    void OnPageSeen();

private:
    const BookPage* UnlockNextPage();

    BookStorage& _storage;
    LocalizationManager& _texts;
    UserActivity& _activity;
    Random& _random;
    std::deque<BookPage> _pages;
};

} // namespace Chess::Learning
