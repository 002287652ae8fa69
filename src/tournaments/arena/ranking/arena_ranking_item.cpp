/*
 * Turns a window of ranking records into the rows on screen. From looks up the player of each
 * record and has the row built, then places it. The signed-in player's row differs: it takes its
 * profile from the account, shows the name unmasked and gets a random rank if it has none, so
 * mapping the same records twice may give different positions.
 */
#include "tournaments/arena/ranking/arena_ranking_item.h"

#include "account/signed_in/account.h"
#include "core/countries/countries.h"
#include "results/ranking/elo_ranking_panel.h"
#include "runtime/random.h"

namespace Chess::Arena {

namespace {

constexpr auto PointsTextForUpcomingTournament = "-";
/// A player without a rank is shown somewhere this far below the rows.
constexpr int NearestMadeUpRank = 10;
constexpr int FarthestMadeUpRank = 100;

QString PrepareMaskedUsername(const QString& name) {
    // A blank name gets dots instead of being masked.
    return name.trimmed().isEmpty() ? QString("...") : Results::MaskUsername(name);
}

} // namespace

std::vector<ArenaRankingItemViewState>
ArenaRankingItemViewStateMapper::From(const ArenaRankingRecords& records, int firstRank,
                                      bool isUpcomingTournament) const {
    const auto window = records.WindowFrom(firstRank);
    std::vector<ArenaRankingItemViewState> rows;
    for (const auto& record : window) {
        const auto row = CreateArenaRankingItemViewState(record, records.OwnerOf(record),
                                                         isUpcomingTournament, int(window.size()));
        // Before the start the own row jumps to the front, and the others keep the window's order
        // behind it.
        rows.insert(row.IsUserRankingItem && isUpcomingTournament ? rows.begin() : rows.end(), row);
    }
    return rows;
}

ArenaRankingItemViewState
ArenaRankingItemViewStateMapper::CreateArenaRankingItemViewState(const Online::LeaderboardRecord& record,
                                                                 const Accounts::User& player,
                                                                 bool isUpcomingTournament, int count) const {
    // Until the account is completed, no row counts as the player's own.
    const bool isOwn = _account.IsCompleted() && _account.Fruid() == player.Fruid();
    const Accounts::Profile& profile = isOwn ? _account.Profile : player.Profile;
    // The count is that of the window's rows, so with 51 of them the made-up rank starts at 61.
    // Another player's missing rank is passed on as it is.
    const int position = isOwn && record.Rank < 1
                             ? count + _random.Range(NearestMadeUpRank, FarthestMadeUpRank + 1)
                             : int(record.Rank);
    // The golden frame comes from the fetched player even in the own row, unlike the rest of the
    // profile. Once the games have begun, a missing score reads as 0.
    return {.OwnerId = record.OwnerId,
            .IsStatusAreaVisible = isUpcomingTournament,
            .Position = position,
            .PlayerAvatarViewState =
                PlayerAvatarViewState::ViewOnly(profile.AvatarId(), player.HasGoldenFrame()),
            .UsernameText = isOwn ? profile.Name() : PrepareMaskedUsername(profile.Name()),
            .FlagIcon = _countryFlags.GetFlag(profile.CountryCode()).toString(),
            .CountryNameText = CountryNameProvider::ProvideCountryName(profile.CountryCode()),
            .PointsText = isUpcomingTournament ? PointsTextForUpcomingTournament
                                               : QString::number(record.Score.value_or(0)),
            .IsUserRankingItem = isOwn};
}

} // namespace Chess::Arena
