/*
 * Feeds tournament configurations to the logic manager as remote text under tournament_data and
 * checks what it offers at a given time, what it stores and which bracket it shows. Load lays
 * changes over a sound default, and LoadText publishes the text before it awaits InitializeAsync,
 * so a configuration counts from that call on. The clock is moved separately, as the manager's
 * answers follow it without another load. The used free entry and the banner flag are kept in the
 * preferences and outlive a restart.
 */
#include "core/avatars/avatar_provider.h"
#include "fixture/game_test.h"
#include "liveops/blitz_tournament/ladder/tournament_bracket_view_state.h"
#include "platform/preference_store.h"

namespace Chess::LiveOps {
namespace {

using namespace Testing;
using enum GameStatus;

struct BlitzTournamentTest : GameTest {
    BlitzTournamentTest() { Use<TournamentProgress, TournamentLogicManager>(); }

    /// Announced at 11:00, and running from 13:00 to 14:00. It is noon.
    TournamentLogicManager& Load(const Json& changes = Json::object()) {
        Json data = {{"id", "one"},
                     {"enabled", true},
                     {"minSupportedVersion", "3.0.0"},
                     {"previewStartDateTime", "2025-03-12T11:00:00Z"},
                     {"startDateTime", "2025-03-12T13:00:00Z"},
                     {"endDateTime", "2025-03-12T14:00:00Z"},
                     {"entryFee", 500},
                     {"freeEntries", 1},
                     {"rewards", {100, 300, 2000}}};
        // Replaces whole top-level members: a change to rewards swaps the full list and does not
        // merge into it.
        data.update(changes);
        return LoadText(ToText(data));
    }
    TournamentLogicManager& LoadText(const QString& text) {
        SetRemote("tournament_data", text);
        Await(Get<TournamentLogicManager>().InitializeAsync());
        return Get<TournamentLogicManager>();
    }
};

TEST_F(BlitzTournamentTest, ThePreviewEndsWhereTheTournamentStartsAndItsEndIsIncluded) {
    auto& tournament = Load();
    // Offsets from noon. One millisecond before 13:00 the preview still runs and counts 1 second,
    // so a part of a second is rounded up; at 13:00 sharp the count restarts with the 3600 seconds
    // to 14:00. At 14:00 the count is 0 yet the tournament is still active, and a millisecond
    // later it is over.
    const std::vector<std::tuple<Duration, bool, bool, int>> cases = {{-1h - 1ms, false, false, 0},
                                                                      {1h - 1ms, true, false, 1},
                                                                      {1h, false, true, 3600},
                                                                      {2h, false, true, 0},
                                                                      {2h + 1ms, false, false, 0}};
    for (const auto& [sinceNoon, isPreview, isActive, seconds] : cases) {
        Time.SetUtcNow(StartTime + sinceNoon);
        EXPECT_EQ(std::tuple(tournament.IsTournamentPreviewActive(), tournament.IsTournamentActive(),
                             tournament.GetTimeInSeconds()),
                  std::tuple(isPreview, isActive, seconds));
    }
}

TEST_F(BlitzTournamentTest, ATournamentThatIsMalformedOrNotForThisVersionIsNotOffered) {
    // 13:30, inside the running hour, so a hidden banner comes from the configuration and not from
    // the clock.
    Advance(90min);
    // The end time in the last change names the same instant as the default, but with +00:00 in
    // place of Z, and that spelling is enough to have the tournament refused.
    for (const char* change : {R"({"enabled":false})", R"({"minSupportedVersion":"99.0.0"})",
                               R"({"minSupportedVersion":"3"})", R"({"minSupportedVersion":null})",
                               R"({"rewards":[1,2]})", R"({"endDateTime":"2025-03-12T14:00:00+00:00"})"}) {
        EXPECT_FALSE(Load(Json::parse(change)).IsTournamentBannerVisible()) << change;
    }
    for (const char* text : {"{", "null", "[]", "{}"}) {
        EXPECT_FALSE(LoadText(text).IsTournamentBannerVisible()) << text;
    }
    // A start that is no date does not refuse the tournament; at 13:30 it counts as begun.
    EXPECT_TRUE(Load({{"startDateTime", "soon"}}).IsTournamentActive());
}

TEST_F(BlitzTournamentTest, ANewTournamentShowsItsBannerAgainButGivesNoNewFreeEntry) {
    EXPECT_EQ(Load().GetTournamentEntryGoldFee(), 0);
    Load().UseTournamentFreeEntry();
    Load().SetIsBannerAppeared();
    Restart();
    EXPECT_TRUE(Load().IsBannerAppeared());
    // The new id clears the banner flag but carries over the used entry, so the fee is the full
    // 500.
    EXPECT_EQ(Load({{"id", "two"}}).GetTournamentEntryGoldFee(), 500);
    EXPECT_EQ(Get<PreferenceStore>().GetString("key_tournament_local_data"),
              R"({"id":"two","freeEntriesUsed":1,"isBannerAppeared":false})");
}

TEST_F(BlitzTournamentTest, TheBracketFillsWithWinnersAndShowsPrizesWhereNobodyIsYet) {
    // Marks the player in the checks below, which hold as long as no opponent is given this id.
    constexpr int UserAvatar = 1000;
    Await(Get<AvatarProvider>().InitializeAsync());
    auto& tournament = Load();
    // The semifinalists, the finalists and the champion: the player, another, or the first digit of a prize.
    const std::vector<std::pair<std::vector<GameStatus>, QString>> cases = {{{}, "1111332"},
                                                                            {{LOST}, "oooo332"},
                                                                            {{WON}, "Uooo332"},
                                                                            {{WON, LOST}, "Uooooo2"},
                                                                            {{WON, WON}, "UoooUo2"},
                                                                            {{WON, WON, LOST}, "UoooUoo"},
                                                                            {{WON, WON, WON}, "UoooUoU"}};
    for (const auto& [results, expected] : cases) {
        TournamentProgress& progress = tournament.Progress();
        progress.ResetTournamentProgress();
        progress.GenerateOpponentsInitialAvatarIds();
        progress.UpdateUserAvatarId(UserAvatar);
        std::ranges::for_each(results,
                              std::bind_front(&TournamentProgress::SetTournamentGameResult, &progress));

        const auto bracket = TournamentBracketViewState::Of(tournament);
        // With the champion appended, slots 0 to 7 are the first round, 8 to 11 the semifinalists,
        // 12 and 13 the finalists and 14 the champion.
        auto items = bracket.Items;
        items.push_back(bracket.Champion);
        QString shown;
        for (std::size_t slot = 8; slot < items.size(); ++slot) {
            const auto& item = items[slot];
            shown += item.Reward ? QString::number(*item.Reward).left(1) : item.IsUser ? "U" : "o";
            if (!item.Reward) {
                // The pair that feeds a slot: 8 comes from 0 and 1, 12 from 8 and 9, 14 from 12
                // and 13.
                const auto& first = items[2 * (slot - 8)];
                const auto& second = items[2 * (slot - 8) + 1];
                EXPECT_NE(first.Status, second.Status);
                EXPECT_EQ(item.AvatarId, (first.Status == WON ? first : second).AvatarId);
                EXPECT_EQ(item.IsUser, item.AvatarId == UserAvatar);
            }
        }
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(tournament.IsTournamentLost(), std::ranges::count(results, LOST) == 1);
        EXPECT_EQ(tournament.IsTournamentWon(), expected.endsWith('U'));
    }
}

} // namespace
} // namespace Chess::LiveOps
