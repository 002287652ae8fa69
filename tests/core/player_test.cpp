/*
 * Checks the move of old stored data into today's entries, and what is derived from the player's
 * results: open levels, highlights and room pictures. Migration tests write the old keys straight
 * into PreferenceStore, run StorageMigrator and then read the typed entries. The other tests go
 * through ProfileStats, which turns stored results into signals and pictures.
 */
#include "core/levels/cpu_levels.h"
#include "core/player/profile_stats.h"
#include "core/player/storage_migrator.h"
#include "core/player/storages.h"
#include "core/rooms/room_pictures.h"
#include "core/texts/localization_manager.h"
#include "fixture/game_test.h"

namespace Chess::Testing {
namespace {

using PlayerTest = GameTest;

TEST_F(PlayerTest, OldDataFillsOnlyWhatIsNotSet) {
    auto& raw = Get<PreferenceStore>();
    auto& account = Get<AccountStorage>();
    auto& stats = Get<StatsStorage>();
    // The country is set below before migrating, so "PL" must survive "DE". AvatarId 9 is not
    // taken over. The key 5000000000 in the history does not fit in 32 bits, so a narrower key
    // type would lose it.
    raw.Set(
        "key_player_profile",
        R"({"Username":"Old","CountryCode":"DE","AvatarId":9,"EloRating":1200,"EloHistory":{"5000000000":7}})");
    raw.Set("key_onboarding_progress", 0.5F);
    // Old results have one key per level. They are gathered into a single map, {"0":3,"4":1}, and
    // the old keys are removed.
    raw.Set("cpu_game_result_0", 3);
    raw.Set("cpu_game_result_4", 1);
    account.AccountCountryCode.Set("PL");
    // Reading the empty default here must not make the entry count as set, or the migration would
    // pass it over.
    EXPECT_TRUE(stats.CpuBestLevelResult.Value().empty());

    Get<StorageMigrator>().Migrate();
    EXPECT_EQ(account.AccountName.Value(), "Old");
    EXPECT_EQ(account.AccountCountryCode.Value(), "PL");
    EXPECT_EQ(account.AccountAvatarId.Value(), 1);
    EXPECT_EQ(stats.EloRating.Value(), 1200);
    EXPECT_EQ(stats.EloHistory.Value().ValueOr(5'000'000'000), 7);
    EXPECT_EQ(stats.OnboardingGamesCompleted.Value(), 2);
    EXPECT_EQ(raw.GetString("key_cpu_best_level_result"), R"({"0":3,"4":1})");
    EXPECT_EQ(stats.CpuBestLevelResult.Value().ValueOr(0), CpuGameResult::WIN);
    EXPECT_FALSE(raw.HasKey("key_player_profile") || raw.HasKey("cpu_game_result_4"));
}

TEST_F(PlayerTest, AnOldProfileWithoutANameOrCountryLeavesThemUnstored) {
    auto& account = Get<AccountStorage>();
    Get<PreferenceStore>().Set("key_player_profile", R"({"Username":null,"EloRating":900})");
    Get<StorageMigrator>().Migrate();
    // A null name and a missing country are treated alike: nothing is stored, and reading the name
    // gives its default.
    EXPECT_FALSE(account.AccountName.Exists() || account.AccountCountryCode.Exists());
    EXPECT_EQ(account.AccountName.Value(), "");
    EXPECT_EQ(Get<StatsStorage>().EloRating.Value(), 900);
    EXPECT_TRUE(Logged("[StorageMigrator] Migrating: Name = ''"));
}

TEST_F(PlayerTest, AnUnreadableOldProfileIsDropped) {
    Get<PreferenceStore>().Set("key_player_profile", "{oops");
    Get<StorageMigrator>().Migrate();
    EXPECT_FALSE(Get<PreferenceStore>().HasKey("key_player_profile"));
    EXPECT_FALSE(Get<AccountStorage>().AccountName.Exists());
}

TEST_F(PlayerTest, BestResultsOpenLevelsAndBecomeHighlights) {
    using enum CpuLockPanelPreferences::State;
    auto& stats = Get<ProfileStats>();
    const auto& locks = Get<CpuLockPanelPreferences>();
    std::vector<std::pair<int, int>> highlights;
    QObject::connect(&stats, &ProfileStats::CpuLevelHighlightChanged,
                     [&](int level, int reason) { highlights.emplace_back(level, reason); });
    EXPECT_EQ(stats.GetBestCpuWonOrDraw(), -1);
    EXPECT_EQ(locks.GetHighestUnlockedDifficulty(), 1);

    // The win at 3 is a highlight with reason 1. The loss does not replace it, the draw at 5 is a
    // highlight with reason 0, and the win at 2 lies below the best level and is not announced.
    stats.SetBestCpuGameResult(3, CpuGameResult::WIN);
    stats.SetBestCpuGameResult(3, CpuGameResult::LOST);
    stats.SetBestCpuGameResult(5, CpuGameResult::DRAW);
    stats.SetBestCpuGameResult(2, CpuGameResult::WIN);
    EXPECT_THAT(highlights, testing::ElementsAre(std::pair(3, 1), std::pair(5, 0)));
    // Walks through levels 3 to 7. The best level won or drawn is 5, so 6 is open and 7 locked,
    // while 4 was skipped and counts as not played.
    for (int level = 3; const auto state : {WON, NOT_PLAYED, DRAW, UNLOCKED, LOCKED}) {
        EXPECT_EQ(locks.GetCorrectLockState(level), state);
        const StateContent content = locks.GetStateContent(level++);
        EXPECT_TRUE(QFile::exists(':' + content.Sprite.path()));
        EXPECT_TRUE(Get<LocalizationManager>().HasText(content.LocalizationKey));
    }
    stats.SetBestCpuGameResult(10, CpuGameResult::WIN);
    // A win at 10 does not go on to open an 11th level.
    EXPECT_EQ(locks.GetHighestUnlockedDifficulty(), 10);
}

TEST_F(PlayerTest, TheBestRoomShowsItsLogo) {
    EXPECT_EQ(Get<ProfileStats>().RoomIconForHighestWinRoom().fileName(), "pawn_logo.svg");
    Get<StatsStorage>().WinsPerRoom.Set({{"pawn-blitz", 2}, {"pawn-rapid", 2}, {"pawn", 1}});
    EXPECT_EQ(Get<ProfileStats>().RoomIconForHighestWinRoom().fileName(), "bullet_logo.svg");
    // Picture names do not follow room names: "pawn-rapid" uses the blitz background.
    EXPECT_EQ(OnlineRoomBackgroundProvider::ProvideBackground("pawn-rapid").fileName(),
              "blitz_background.svg");
}

} // namespace
} // namespace Chess::Testing
