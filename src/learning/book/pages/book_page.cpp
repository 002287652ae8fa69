/*
 * Answers what the player has done with a page by looking in the shared BookStorage at each call.
 * Unlocking is stored as one number per category, while seen and solved pages are lists of ids. A
 * page itself never changes, which is why its setters are const.
 */
#include "learning/book/pages/book_page.h"

#include "core/analytics/user_activity.h"
#include "core/texts/localization_manager.h"

namespace Chess::Learning {

// The array is indexed by the enum's value, so both must keep the same order, as must the array in
// AnalyticsCategory. The words are also keys of the stored unlock index; changing one would lose
// that progress.
QString KeyOf(CategoryId category) {
    constexpr std::array Keys{"openings", "facts", "players"};
    return Keys.at(static_cast<std::size_t>(category));
}

BookPage::BookPage(CategoryId category, int position, Definition definition, BookStorage& storage,
                   const LocalizationManager& texts)
    : Category(category), Position(position), Id(std::move(definition.Id)),
      CountryCode(std::move(definition.CountryCode)), ImageId(std::move(definition.ImageId)),
      _storage(storage), _texts(texts) {}

bool BookPage::Unlocked() const {
    const Json indexes = _storage.UnlockedIndex.Value();
    const auto last = indexes.find(KeyOf(Category).toStdString());
    // A stored 3 unlocks positions 0 to 3. The first page needs no entry, and a missing or
    // non-numeric one leaves just that page open.
    return Position == 0 || (last != indexes.end() && last->is_number() && *last >= Position);
}

BookCategory BookPage::AnalyticsCategory() const {
    constexpr std::array Categories{BookCategory::Opening, BookCategory::Fact, BookCategory::Player};
    return Categories.at(static_cast<std::size_t>(Category));
}

void BookPage::SetUnlocked() const {
    _storage.UnlockedIndex.Update([this](Json& indexes) {
        if (!indexes.is_object()) {
            indexes = _storage.UnlockedIndex.Default();
        }
        // Written without a comparison: a position below the stored one would lock pages again, so
        // callers have to go upwards.
        indexes[KeyOf(Category).toStdString()] = Position;
    });
}

QString BookPage::Localize(const char* keyEnding) const {
    // Text keys count from 1: position 2 of the facts gives book_facts_page_3_title.
    return _texts.GetLocalizedText(Format("book_{}_page_{}_{}", KeyOf(Category), Position + 1, keyEnding));
}

bool BookPage::IsListed(const IdList& list) const {
    return std::ranges::count(list.Value(), Id) > 0;
}

void BookPage::AddTo(IdList& list) const {
    list.Update([this](auto& ids) {
        if (std::ranges::count(ids, Id) == 0) {
            ids.push_back(Id);
        }
    });
}

} // namespace Chess::Learning
