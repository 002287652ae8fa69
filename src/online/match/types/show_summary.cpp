/*
 * Merges a summary's items into a single set of values, keeping the items as well.
 */
#include "online/match/types/show_summary.h"

namespace Chess::Online {

ShowSummary::ShowSummary(SummaryType type, std::vector<Item> items) : Type(type), Items(std::move(items)) {
    for (const Item& item : Items) {
        const auto take = [&](auto member) {
            // An absent member leaves the earlier value: Elo items of 1200, then 1210, give 1210,
            // whatever XP items follow.
            if (item.*member) {
                Values.*member = item.*member;
            }
        };
        take(&Item::EloProgress);
        take(&Item::OnboardingProgress);
        take(&Item::OnboardingResult);
        take(&Item::TournamentProgress);
        take(&Item::XpProgress);
    }
}

} // namespace Chess::Online
