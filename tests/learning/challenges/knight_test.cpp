/*
 * Taps squares of a small level and compares where the knight stands, what the wallet holds and
 * which offers were opened. Energy is paid for entering a field that is not cleared, and the tests
 * look for the cases in which it must stay unspent. The last test follows the chest of a finished
 * level through leaving and a restart.
 */
#include "learning/challenges/challenges_test.h"

#include "learning/challenges/developer_shortcuts.h"

namespace Chess::Testing {
namespace {

struct KnightBoard : ChallengesTest {
    const QStringList& Offers() { return Get<FakeOutOfCurrencyOffer>().Opened; }
};

// A limit belongs to the class below it: 25 is still small and 50 still medium.
TEST(KnightFields, GoldHasFourClasses) {
    using enum GoldAmount;
    for (const auto& [gold, amount] :
         {std::pair{0, GOLD_NONE}, {25, GOLD_SMALL}, {26, GOLD_MEDIUM}, {50, GOLD_MEDIUM}, {51, GOLD_BIG}}) {
        EXPECT_EQ(RewardToGoldAmount(gold), amount) << gold;
    }
}

TEST_F(KnightBoard, ClearedFieldsAreFreeAndAnyOtherCostsEnergy) {
    // Fields count from the top left, row by row: b2 is in the third row, 2 × 4 + 1 = 9.
    Progress().ClearIndexes = {9};
    OpenLevel();
    // No knight's jump leads from a4 to b4, so the tap changes nothing.
    Jump("b4");
    EXPECT_EQ(KnightSquare(), "a4");
    Jump("b2");
    EXPECT_EQ(Progress().KnightPosition, 9);
    EXPECT_EQ(Balance(), StartBalance);

    // Standing on the start has not cleared it.
    Jump("a4");
    EXPECT_EQ(Scene(), "ChallengeSolveView");
    EXPECT_EQ(Balance(), (Amount{1000, 4}));
    EXPECT_TRUE(TakeEvents().contains("challenge_start"));
}

TEST_F(KnightBoard, WithoutEnergyItJumpsBackOnceEvenToAnUnclearedField) {
    Progress().ClearIndexes = {15};
    SetBalance(*this, {0, 0});
    OpenLevel();
    Jump("c3");
    EXPECT_EQ(KnightSquare(), "a4");
    EXPECT_THAT(Offers(), ElementsAre("energy"));
}

TEST_F(KnightBoard, AMissingPuzzleIsNotChargedFor) {
    // Under this id the puzzle is not found for c3.
    SetPuzzle(MateInOne, 1, "another");
    OpenLevel();
    Jump("c3");
    EXPECT_EQ(KnightSquare(), "a4");
    EXPECT_EQ(Balance(), StartBalance);
    EXPECT_THAT(Offers(), IsEmpty());
}

TEST_F(KnightBoard, LeavingInMidJumpIsNotChargedFor) {
    OpenLevel();
    Tap("c3");
    Knight().Back();
    // Time enough for the jump to have landed, had it gone on.
    Advance(2s);
    EXPECT_EQ(Scene(), "ChallengesMapView");
    EXPECT_EQ(Balance(), StartBalance);
}

TEST_F(KnightBoard, AChestThatWasLeftUnopenedWaitsAndPaysOnce) {
    Await(DeveloperShortcuts::FinishChallenges(Levels()));
    OpenLevel();
    EXPECT_EQ(Knight().State().Chest, ChestState::Opening);
    Knight().Back();
    Window->FinishTransition();
    EXPECT_EQ(Balance(), StartBalance);

    OpenLevel();
    Knight().HandleChestOpened();
    Knight().HandleChestOpened();
    Restart();
    UseSmallLevels();
    OpenLevel();
    EXPECT_EQ(Knight().State().Chest, ChestState::Collected);
    Knight().HandleChestOpened();
    // Three calls, one of them after the restart, add 100 gold and 2 energy once.
    EXPECT_EQ(Balance(), (Amount{1100, 7}));
}

} // namespace
} // namespace Chess::Testing
