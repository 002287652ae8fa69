/*
 * Holds the Book's pages and sells them for XP. Gained XP goes into a stored counter, and as long
 * as that covers the current price, a page is unlocked and the price is taken off. The price
 * depends on how many pages are already unlocked, so it must be worked out again after each one.
 * The pages are built once in the constructor and stay in place, as the lists and browsers given
 * out hold pointers to them.
 */
#include "learning/book/book_data.h"

#include "core/analytics/user_activity.h"
#include "core/log/log.h"
#include "core/texts/localization_manager.h"
#include "runtime/random.h"

#include <cmath>

namespace Chess::Learning {
namespace {

constexpr std::array ConstantUnlockXpCosts{5.f, 6.f, 10.f, 19.f, 42.f};
// From the sixth unlock on, each price is the one before times this: 42 is followed by 44.1 and
// 46.305, asked as 44 and 46.
constexpr float LaterCostGrowth = 1.05f;

struct Chapter {
    CategoryId Category;
    std::vector<BookPage::Definition> Pages;
};

/// The ids are stored with what the player has read and solved, so they never change.
std::vector<Chapter> Chapters() {
    // The order counts too: a page's place in its list becomes its Position, which goes into the
    // stored unlock index and the text keys. Moving a page would change what a player has
    // unlocked.
    return {
        {CategoryId::Facts,
         {{"946"}, {"4d7"}, {"1ef"}, {"034"}, {"206"}, {"fc1"}, {"365"}, {"235"}, {"9df"}, {"201"}}},
        {CategoryId::Openings,
         {{"182"}, {"584"}, {"50f"}, {"b98"}, {"1e0"}, {"7f2"}, {"468"}, {"bf4"}, {"afe"}, {"764"}}},
        {CategoryId::Players,
         {{"a17", "FR", "philidor"},
          {"c52", "US", "morphy"},
          {"6e3", "AT", "steinitz"},
          {"d90", "DE", "lasker"},
          {"3b8", "CU", "capablanca"},
          {"e41", "RU", "alekhine"},
          {"87c", "GB", "menchik"},
          {"0da", "NL", "euwe"},
          {"f26", "LV", "tal"},
          {"b05", "US", "fischer"}}},
    };
}

} // namespace

BookData::BookData(BookStorage& storage, LocalizationManager& texts, UserActivity& activity, Random& random)
    : _storage(storage), _texts(texts), _activity(activity), _random(random) {
    for (const Chapter& chapter : Chapters()) {
        for (int position = 0; const auto& definition : chapter.Pages) {
            _pages.emplace_back(chapter.Category, position++, definition, storage, texts);
        }
    }
}

BookData::Pages BookData::PagesOf(std::optional<CategoryId> category) const {
    Pages pages;
    for (const BookPage& page : _pages) {
        if (!category || page.Category == category) {
            pages.push_back(&page);
        }
    }
    return pages;
}

int BookData::UnlockedCount(std::optional<CategoryId> category) const {
    return static_cast<int>(std::ranges::count_if(PagesOf(category), &BookPage::Unlocked));
}

int BookData::LockedCount(std::optional<CategoryId> category) const {
    return static_cast<int>(PagesOf(category).size()) - UnlockedCount(category);
}

int BookData::UnseenCount(std::optional<CategoryId> category) const {
    return static_cast<int>(std::ranges::count_if(
        PagesOf(category), [](const BookPage* page) { return page->Unlocked() && !page->Seen(); }));
}

QString BookData::Name(CategoryId category) const {
    return _texts.GetLocalizedText(Format("book_{}_title", KeyOf(category)));
}

BookData::Browser BookData::GetBrowser(CategoryId category, const QString& currentPageId) const {
    Browser::Predicate isCurrent;
    if (!currentPageId.isEmpty()) {
        isCurrent = [&](int, const BookPage* page) { return page->Id == currentPageId; };
    }
    return Browser(PagesOf(category), [](int, const BookPage* page) { return page->Unlocked(); }, isCurrent);
}

int BookData::XpToUnlockRequired() const {
    // The first page of each category is unlocked at all times, so this can't go below 0.
    const auto unlocks = static_cast<std::size_t>(UnlockedCount() - DefaultUnlockedCount);
    float cost = 0;
    for (std::size_t unlock = 0; unlock <= unlocks; ++unlock) {
        cost = unlock < ConstantUnlockXpCosts.size() ? ConstantUnlockXpCosts[unlock] : cost * LaterCostGrowth;
    }
    // Rounding waits until here so that the small growth isn't lost from step to step.
    return static_cast<int>(std::lrint(cost));
}

BookData::Pages BookData::TryUnlockNextPages(int xp) {
    Pages unlocked;
    _storage.XpCounter.Add(xp);
    // With 12 XP and three pages unlocked, the first costs 5 and the second 6; the 1 left over is
    // short of the next price, 10, and stays in the counter.
    for (int required = XpToUnlockRequired(); XpCounter() >= required; required = XpToUnlockRequired()) {
        const BookPage* page = UnlockNextPage();
        // Nothing is left to unlock, so the XP stays unspent.
        if (!page) {
            break;
        }
        unlocked.push_back(page);
        _storage.XpCounter.Add(-required);
    }
    return unlocked;
}

void BookData::UnlockAllPages() {
    // Pages go by in rising position, so the stored index of each category ends at its last page.
    for (const BookPage& page : _pages) {
        page.SetUnlocked();
    }
}

void BookData::SetSeen(const BookPage& page) {
    page.SetSeen();
    emit OnPageSeen();
}

void BookData::SetUnlockedPagesSeen() {
    for (const BookPage& page : _pages) {
        // A locked page stays unseen, so it still counts as new once it unlocks.
        if (page.Unlocked()) {
            SetSeen(page);
        }
    }
}

const BookPage* BookData::UnlockNextPage() {
    Pages candidates;
    for (const BookPage& page : _pages) {
        // The pages stand grouped by category, so comparing with the last candidate is enough to
        // take just the first locked page of each. That way no category gets a gap.
        if (!page.Unlocked() && (candidates.empty() || candidates.back()->Category != page.Category)) {
            candidates.push_back(&page);
            Log::Info([&] { return "Candidate page to unlock: " + page.Title(); }, this);
        }
    }
    if (candidates.empty()) {
        Log::Info("No pages to unlock found");
        return nullptr;
    }
    const BookPage* page = _random.Pick(candidates);
    page->SetUnlocked();
    Log::Info([&] { return "Unlocked page: " + page->Title(); }, this);
    _activity.LogBookPageUnlock(page->AnalyticsCategory());
    return page;
}

} // namespace Chess::Learning
