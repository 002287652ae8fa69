/*
 * Fills the ranking screen from a leaderboard of the world or of a country. `Load` picks the
 * leaderboard, `GetClanRanking` turns down an empty one, `FetchClansOf` gets the clans behind its
 * records, and `ShowRanking` joins both into one new state. `InitState` has to come first: the own
 * row it builds gives `ItemOf` the id to compare with and `ShowRanking` the row to complete.
 * Failures travel up to `Load` as exceptions, and it decides what the player sees.
 */
#include "clans/screens/ranking/clan_ranking_view_model.h"

#include "clans/model/clan_avatar.h"
#include "clans/model/clans_repository.h"
#include "core/countries/countries.h"
#include "core/log/log.h"
#include "core/texts/localization_manager.h"
#include "online/service/service.h"
#include "ui/framework/navigation/context_internal.h"
#include "ui/kit/panels/scoped_loading_panel.h"

namespace Chess::Clans {

using namespace Online;

ClanRankingViewState ClanRankingViewModel::InitState(const HandOver& data) {
    // The defaults in the class cover only the first opening; setting both here makes every later
    // one ask for fresh rankings too.
    _requiresFreshGlobalRanking = _requiresFreshCountryRanking = true;
    const Clan& clan = *data.As<ClanPtr>();
    return {.UserClan = {.ClanId = clan.Id(),
                         .Clan = _services.ItemOf(clan),
                         .ClanXp = QString::number(clan.XpScore),
                         .IsPlayerClan = true}};
}

void ClanRankingViewModel::RequestRankingUpdated() {
    if (_requiresFreshGlobalRanking) {
        Forget(Load(Trigger::Tab));
    }
}

Task<> ClanRankingViewModel::Load(Trigger trigger) {
    const ScopedLoadingPanel loading(_services.Ui);
    const bool isGlobal = trigger != Trigger::CountryButton;
    // A reference, so that what is cleared after the wait is the member itself, and the one for
    // the ranking this call asked for.
    bool& requiresFresh = isGlobal ? _requiresFreshGlobalRanking : _requiresFreshCountryRanking;
    ClansRepository& repository = _services.Repository;
    Update([&](auto& state) { state.IsGlobalSelected = isGlobal; });
    try {
        co_await GetClanRanking(
            co_await (isGlobal ? repository.ListClansGlobalLeaderboard(requiresFresh, Lifetime())
                               : repository.ListClansCountryLeaderboard(requiresFresh, Lifetime())));
        // Reached only once the rows are shown: a load that threw leaves its flag set, so the next
        // one asks for fresh data again. The world button's load leaves the flag as it was.
        if (trigger != Trigger::GlobalButton) {
            requiresFresh = false;
        }
    } catch (const NoInternetException&) {
        _services.ShowError(_services.Texts.Localize("no_internet_desc"));
    } catch (const std::exception&) {
        // An empty leaderboard ends here too, as `GetClanRanking` throws for it.
        ClearRows(true);
    }
}

Task<> ClanRankingViewModel::GetClanRanking(std::optional<LeaderboardRecordList> leaderboard) {
    // Only the best clans count: a leaderboard that holds nothing but the player's own record is
    // empty as well.
    if (!leaderboard || leaderboard->Records.empty()) {
        throw std::runtime_error("Leaderboard record list is null or empty");
    }
    // Cleared before the wait for the clans, so that the previous ranking's rows do not stand
    // under the newly selected button during it.
    ClearRows(false);
    const ClansById clans = co_await FetchClansOf(*leaderboard);
    ShowRanking(*leaderboard, clans);
}

Task<ClanRankingViewModel::ClansById> ClanRankingViewModel::FetchClansOf(LeaderboardRecordList leaderboard) {
    TextList ids;
    // The own records are needed as well, because `ShowRanking` looks their clans up with `at`,
    // which throws for a missing id. A clan in both lists is asked for twice, but the map holds it
    // once.
    for (const auto* records : {&leaderboard.Records, &leaderboard.OwnerRecords}) {
        std::ranges::transform(*records, std::back_inserter(ids), &LeaderboardRecord::OwnerId);
    }
    const auto answer = co_await _onlineService.Try(
        [ids](RtsClient& client, std::stop_token attempt) { return client.GetClansByIds(ids, attempt); });
    ClansById clans;
    for (const ClanData& clan : answer.value()) {
        clans[clan.Id] = clan;
    }
    co_return clans;
}

void ClanRankingViewModel::ShowRanking(const LeaderboardRecordList& leaderboard, const ClansById& clans) {
    // Only the selected ranking and the own row are carried over. The rest starts from its
    // defaults, so the not-available notice goes, and the sticky row appears only if this
    // leaderboard has an own record.
    ClanRankingViewState state{.IsGlobalSelected = State().IsGlobalSelected, .UserClan = State().UserClan};
    const auto append = [&state](const ClanRankingItem& item) {
        if (item.IsPlayerClan) {
            // The size before the push is the index the row is about to get: after four rows, the
            // own one is at 4.
            state.UserClanIndex = int(state.RankingItems.size());
        }
        state.RankingItems.push_back(item);
    };
    for (const LeaderboardRecord& record : leaderboard.Records) {
        // A record without its clan is reported and left out, and the others still show. There can
        // thus be fewer rows than records, and an index must not be worked out from a rank.
        if (clans.contains(record.OwnerId)) {
            append(ItemOf(record, clans.at(record.OwnerId), false));
        } else {
            Log::Error(Format("Clan id: {0}, clan name: {1}", record.OwnerId, record.Username), {},
                       Log::Breadcrumb);
            Log::RecordException("Clan from leaderboards is missing in response from clans_get_by_ids RPC");
        }
    }
    for (const LeaderboardRecord& record : leaderboard.OwnerRecords) {
        // The leaderboard gives the own row its place, score and size; its name, flag and picture stay those
        // of the clan the player is in.
        const ClanRankingItem ranked = ItemOf(record, clans.at(record.OwnerId), true);
        state.UserClan.RankingPlace = ranked.RankingPlace;
        state.UserClan.ClanXp = ranked.ClanXp;
        state.UserClan.Clan.ClanXp = ranked.Clan.ClanXp;
        state.UserClan.Clan.Capacity = ranked.Clan.Capacity;
        state.IsUserClanStickyItemEnabled = true;
        // An own clan among the best already has its index and gets no second row. Ranked 120th
        // below 100 shown rows, it is appended at index 100.
        if (state.UserClanIndex < 0) {
            append(state.UserClan);
        }
    }
    SetState(std::move(state));
}

// The record gives the name, rank and score, and the clan gives the flag, picture and size.
ClanRankingItem ClanRankingViewModel::ItemOf(const LeaderboardRecord& record, const ClanData& clan,
                                             bool isOwnerRecord) const {
    const QString noScore = isOwnerRecord ? QString() : QString("0");
    return {.ClanId = record.OwnerId,
            .RankingPlace = int(record.Rank),
            .Clan = {.Id = record.OwnerId,
                     .Name = record.Username,
                     .Flag = _services.Flags.GetFlag(clan.LangTag).toString(),
                     .Avatar = ClanAvatarParser::GetParsedAvatarSprite(clan.AvatarUrl),
                     .ClanXp = int(record.Score.value_or(0)),
                     .Capacity = OutOf(clan.EdgeCount, clan.MaxCount)},
            .ClanXp = record.Score ? QString::number(*record.Score) : noScore,
            .IsPlayerClan = record.OwnerId == State().UserClan.ClanId};
}

void ClanRankingViewModel::ClearRows(bool isNotAvailable) {
    Update([&](auto& state) {
        state.RankingItems.clear();
        state.UserClanIndex = -1;
        state.IsRankingNotAvailableEnabled = isNotAvailable;
    });
}

Task<> ClanRankingViewModel::OpenClanInfo(QString clanId) {
    // The watch starts before the fetch, so that a change of screen during it is noticed.
    const ScreenWatch screen = _navigation.Watch(Lifetime());
    ClanPtr clan;
    try {
        clan = co_await _services.Repository.GetClan(clanId, true);
    } catch (const std::exception&) {
        // The repository has logged it, and the row stays as it was.
        co_return;
    }
    // The clan may come after the player has left, or while a change of screen is under way, such as a
    // friend's challenge accepted meanwhile: its panel would open over the next screen.
    if (screen.IsLeft()) {
        co_return;
    }
    _services.ShowClanInfo({.Clan = clan, .IsPreview = true});
}

} // namespace Chess::Clans
