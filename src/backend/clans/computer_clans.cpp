/*
 * Founds the computer players' clans, once for a database. SortIntoClans deals the players out in
 * their given order, and the constructor then founds a clan from each group, with name, openness
 * and logo worked out from its number. Nothing is random, so the same players give the same clans.
 */
#include "backend/clans/computer_clans.h"

#include "runtime/format.h"

namespace Chess::Backend {

namespace {

// The two lengths have no common factor, so stepping through both gives every pair once.
constexpr std::array Epithets{"Golden", "Silent", "Iron",    "Midnight", "Royal", "Restless",
                              "Merry",  "Frosty", "Crimson", "Stormy",   "Clever"};
// Clan 0 is "Golden Knights" and clan 11 "Golden Wolves"; the pairs repeat after 11 * 13 = 143
// clans.
constexpr std::array Bands{"Knights", "Rooks", "Gambits", "Bishops", "Pawns",  "Queens", "Towers",
                           "Forks",   "Owls",  "Lions",   "Crowns",  "Wolves", "Sages"};
// A repeated name would break the unique key on a clan's folded name.
static_assert(Epithets.size() * Bands.size() >= ComputerClans::Count);

constexpr std::array LargestSizes{ClanStore::Capacity, 24, 17, 13, 11, 9, 8, 7, 6, 5, 4, 4};
constexpr int ClosedOneIn = 4;
constexpr int LogoCount = 12;

std::vector<QStringList> SortIntoClans(const std::vector<User>& players) {
    std::vector<QStringList> clans(ComputerClans::Count);
    auto next = players.begin();
    for (std::size_t i = 0; i < clans.size(); ++i) {
        // The twelve listed sizes take 158 players. After them clans 12 to 104 alternate between 1
        // and 2 and take 139, so 297 players fill them all; any beyond that stay without a clan.
        const int size = i < LargestSizes.size() ? LargestSizes[i] : 1 + int(i % 2);
        while (clans[i].size() < size && next != players.end()) {
            clans[i] << next++->Id;
        }
    }
    // Too few players leave the last clans empty, and an empty one has no front to lead it.
    std::erase(clans, QStringList());
    return clans;
}

} // namespace

ComputerClans::ComputerClans(Database& database, ComputerPlayers& players, ClanStore& clans) {
    database.Once("computer clans", [&] {
        const std::vector<User> all = players.All();
        std::size_t number = 0;
        for (const QStringList& userIds : SortIntoClans(all)) {
            const User& leader = *std::ranges::find(all, userIds.front(), &User::Id);
            // Numbers 3, 7, 11 and so on are closed. Logos run from 1 to 12, and clan 12 has logo
            // 1 again.
            clans.Found({.ClanName = Format("{0} {1}", Epithets[number % Epithets.size()],
                                            Bands[number % Bands.size()]),
                         .ClanLanguage = leader.CountryCode,
                         .Open = (number + 1) % ClosedOneIn != 0,
                         .AvatarUrl = Format("chess://avatars/clans/{0}", 1 + number % LogoCount)},
                        userIds);
            ++number;
        }
    });
}

} // namespace Chess::Backend
