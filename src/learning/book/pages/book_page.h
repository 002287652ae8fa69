#pragma once

#include "core/storage/storage_entry.h"
#include "learning/book/pages/practice_script.h"
#include "ui/framework/home/home_context_data.h"

namespace Chess {
class LocalizationManager;
enum class BookCategory;
} // namespace Chess

namespace Chess::Learning {

struct BookStorage {
    Storage& Store;
    /// The XP not yet spent on pages.
    StorageEntry<int> XpCounter{Store, "key_book_xp", 0, Transfer::Yes};
    /// For each category, the position of its last unlocked page.
    StorageEntry<Json> UnlockedIndex{
        Store, "book_unlocked_index", {{"facts", 0}, {"openings", 0}, {"players", 0}}, Transfer::Yes};
    StorageEntry<std::vector<QString>> SeenPages{Store, "key_book_seen_pages", {}, Transfer::No};
    StorageEntry<std::vector<QString>> SolvedOpeningIds{
        Store, "key_book_solved_opening_ids", {}, Transfer::Yes};
};

/// "openings", "facts" or "players": the category's word in text keys and stored values.
QString KeyOf(CategoryId category);

/// One page of the Book: a fact, an opening or a famous player. What it remembers can only be set.
class BookPage {
public:
    struct Definition {
        QString Id;
        /// These two only for a player.
        QString CountryCode;
        QString ImageId;
    };

    BookPage(CategoryId category, int position, Definition definition, BookStorage& storage,
             const LocalizationManager& texts);

    const CategoryId Category;
    /// Within the category, from 0.
    const int Position;
    const QString Id;
    const QString CountryCode;
    const QString ImageId;

    QString Title() const { return Localize("title"); }
    QString Text() const { return Localize(Category == CategoryId::Players ? "main" : "desc"); }
    /// Of a player.
    QString Intro() const { return Localize("intro"); }
    /// Of an opening; each language has its own script.
    OpeningPractice Practice() const { return PracticeParser::Parse(Localize("comment")); }

    bool Unlocked() const;
    bool Seen() const { return IsListed(_storage.SeenPages); }
    bool Solved() const { return IsListed(_storage.SolvedOpeningIds); }
    void SetSolved() const { AddTo(_storage.SolvedOpeningIds); }

    BookCategory AnalyticsCategory() const;

private:
    friend class BookData;
    using IdList = StorageEntry<std::vector<QString>>;

    /// Also unlocks the pages before it.
    void SetUnlocked() const;
    void SetSeen() const { AddTo(_storage.SeenPages); }

    QString Localize(const char* keyEnding) const;
    bool IsListed(const IdList& list) const;
    void AddTo(IdList& list) const;

    BookStorage& _storage;
    const LocalizationManager& _texts;
};

} // namespace Chess::Learning
