/*
 * Follows the progress through the levels from its stored form to the badges on the map. The tests
 * set cleared fields directly in the progress, open the map or ask it to unlock a level, and read
 * the view state that results. Several restart the game in between, to see that the progress comes
 * back from storage and not from memory.
 */
#include "learning/challenges/challenges_test.h"

#include "core/player/storages.h"
#include "learning/challenges/challenges_context.h"
#include "learning/challenges/developer_shortcuts.h"
#include "learning/challenges/labels/challenges_badge_count.h"
#include "learning/challenges/map/challenges_scene_view_model.h"

namespace Chess::Testing {
namespace {

using enum LevelState;

struct ChallengeMap : ChallengesTest {
    ChallengesSceneViewModel& Map() { return Get<ChallengesSceneViewModel>(); }
    const ChallengeLevelViewState& Badge(int index) {
        return Map().State().ChallengeLevelViewStateList.at(index);
    }
    void OpenMap() {
        Get<ChallengesContext>().OpenMapScreen();
        Window->FinishTransition();
    }
};

TEST_F(ChallengeMap, TheLevelAfterTheLastOpenOneIsOffered) {
    using States = std::vector<LevelState>;
    // Each pair holds the states before and after filling the table for three levels. Missing
    // entries are added, and the first level after the open ones becomes Unlock. With all three
    // finished, nothing is left to offer.
    const std::pair<States, States> cases[] = {
        {{}, {Playing, Unlock, Lock}},
        {{Finished, Lock, Lock}, {Finished, Unlock, Lock}},
        {{Playing, Playing}, {Playing, Playing, Unlock}},
        {{Finished, Finished, Finished}, {Finished, Finished, Finished}},
    };
    for (const auto& [before, after] : cases) {
        ChallengePreferences progress;
        for (const LevelState state : before) {
            progress.levelProgresses.push_back({.state = state});
        }
        progress.PopulateProgressTableIfNeeded(Levels().Levels);
        EXPECT_TRUE(std::ranges::equal(progress.levelProgresses, after, {}, &LevelProgress::state));
    }
}

TEST_F(ChallengeMap, ProgressKeepsItsStoredFormAndIsThereAfterARestart) {
    Levels().Progress.levelProgresses = {{.state = Playing, .ClearIndexes = {9, 2}, .KnightPosition = 2}};
    Levels().Progress.EarnedReward = 25;
    // The text is compared as a whole, so names, order and numbers of the stored fields are fixed:
    // Playing is written as 1. EarnedReward is set above but is not written.
    EXPECT_EQ(
        Json(Levels().Progress).dump(),
        R"({"CollectedGold":0,"levelProgresses":[{"CollectedLevelGold":0,"state":1,"ClearIndexes":[9,2],)"
        R"("KnightPosition":2,"IsRewardCollected":false}]})");
    Levels().SaveStorage();
    Restart();
    EXPECT_THAT(Progress().ClearIndexes, ElementsAre(9, 2));

    const auto& badge = Window->Start<ChallengesBadgeCount>({}, ChallengesBadgeCount::Tag);
    // The counts arrive some time after the start, so the test waits for them.
    ASSERT_TRUE(RunUntil([&] { return badge.State().AvailableShoes > 0; }));
    EXPECT_EQ(badge.State().Shoes, 2);
    // The small levels are not set up again after this restart; with them the count would be 3 ×
    // 16 = 48.
    EXPECT_EQ(Get<StatsStorage>().AvailableChallengesCount.Value(), 400);
}

TEST_F(ChallengeMap, TwoFifthsOfTheEarlierFieldsUnlockALevel) {
    Progress().ClearIndexes = {1, 2, 3, 4, 5};
    // Counted from the levels of an older version; the map counts the levels it reads at its next opening.
    Get<StatsStorage>().AvailableChallengesCount.Set(40);
    OpenMap();
    EXPECT_EQ(Map().State().ShoesCountText, "5/40");
    EXPECT_EQ(Get<StatsStorage>().AvailableChallengesCount.Value(), 48);
    EXPECT_EQ(Badge(0).CollectedShoesText, "5/16");
    EXPECT_TRUE(Badge(0).IsCurrent);
    EXPECT_TRUE(Badge(1).IsShoeBadgeVisible);
    // Two fifths of 16 fields are 6.4, rounded down to 6. For the third level, 32 earlier fields
    // give 12.8 and so 12.
    EXPECT_EQ(Badge(1).AmountToUnlockText, "Collect 6");
    // With five of six fields the request changes nothing.
    Map().RequestTryUnlockLevel(1);
    EXPECT_EQ(Progress(1).state, Unlock);

    Progress().ClearIndexes.push_back(6);
    Map().RequestTryUnlockLevel(1);
    WaitForKnight();
    EXPECT_EQ(Knight().State().LevelId, 2);
    EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"challenges_map_show", "challenges_level_2"}));

    Knight().Back();
    Window->FinishTransition();
    EXPECT_EQ(Map().State().ShoesCountText, "6/48");
    // The map returns to the level played last, and does so after a restart too.
    EXPECT_EQ(Map().State().MapPosition.Y, ChallengesSceneViewModel::LevelPositions[1].Y);
    EXPECT_TRUE(Badge(1).IsCurrent);
    EXPECT_EQ(Badge(2).AmountToUnlockText, "Collect 12");

    Restart();
    UseSmallLevels();
    OpenMap();
    EXPECT_EQ(Map().State().MapPosition.Y, ChallengesSceneViewModel::LevelPositions[1].Y);
}

TEST_F(ChallengeMap, DevelopersSkipAhead) {
    Await(DeveloperShortcuts::UnlockChallenges(Levels()));
    EXPECT_EQ(Progress(0).state, Playing);
    EXPECT_EQ(Progress(2).state, Finished);
    Await(DeveloperShortcuts::FinishChallengesWithoutOne(Levels()));
    // One field stays open in each level: 3 × 15 = 45.
    EXPECT_EQ(Levels().Progress.GetShoesCount(), 45);
    Await(DeveloperShortcuts::FinishChallenges(Levels()));
    Restart();
    EXPECT_EQ(Levels().Progress.GetShoesCount(), 48);
}

} // namespace
} // namespace Chess::Testing
