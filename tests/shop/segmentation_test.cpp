/*
 * Checks the rule evaluator on its own, then the segmentation that picks a player's group by such
 * rules. The group is settled by Initialize at a start, so the fixture restarts before each
 * reading, and a purchase shows only in the next result.
 */
#include "core/player/storages.h"
#include "shop/segmentation/segmentation.h"
#include "shop/shop_test.h"

namespace Chess::Shop {
namespace {

struct SegmentationTest : ShopTest {
    QString GroupAtNextStart() {
        Restart();
        Get<Segmentation>().Initialize();
        return Get<Segmentation>().Config().GroupName;
    }
};

TEST(Condition, EvaluatesRulesAndRefusesEverythingElse) {
    const ConditionVariables variables{{"a.n", 5.0}, {"a.flag", true}, {"a.os", QString("ios")}};
    // && binds tighter than ||: the rule without brackets reads true || (false && false) and
    // holds, while the brackets in the next make it (true || false) && false. The && inside quotes
    // is text, not an operator.
    for (const auto& [rule, holds] : std::map<QString, bool>{{"a.n >= 5 && a.n<=5 && a.n > -1.5", true},
                                                             {"a.n < 5 || a.n > 5 || a.n != 5", false},
                                                             {"a.flag || a.n == 1 && false", true},
                                                             {"(a.flag || a.n == 1) && false", false},
                                                             {R"(!(a.os == "a && b") && !!a.flag)", true}}) {
        EXPECT_EQ(EvaluateCondition(rule, variables), holds) << rule.toStdString();
    }
    // A rule must be complete and yield a boolean: a bare number, an unknown name, ordering of
    // text and leftover words all throw. The 100'000 brackets must end in the same exception, not
    // in an exhausted stack.
    for (const QString& rule :
         QStringList{"", "a.n", "a.other > 1", "a.os > 1", R"(a.os < "z")", "a.n = 5", "(true", "true true",
                     "a.os.Trim() == a.os", R"(a.os == "ios)", QString(100'000, '(')}) {
        EXPECT_THROW(EvaluateCondition(rule, variables), std::invalid_argument)
            << rule.left(20).toStdString();
    }
}

TEST_F(SegmentationTest, APayerChangesGroupAtTheNextStartAndEachChangeIsReportedOnce) {
    EXPECT_EQ(GroupAtNextStart(), "non_payer");
    EXPECT_EQ(GroupAtNextStart(), "non_payer");
    Get<Segmentation>().HandlePurchase();
    // The running session keeps its group; the purchase takes effect with the restart.
    EXPECT_TRUE(Get<Segmentation>().Config().IsAdInterstitialEnabled);

    EXPECT_EQ(GroupAtNextStart(), "payer");
    EXPECT_FALSE(Get<Segmentation>().Config().IsAdInterstitialEnabled);
    EXPECT_TRUE(Get<Segmentation>().Config().IsRewardsListEnabled);
    EXPECT_THAT(TakeEvents(), ElementsAre("segmentation_non_payer", "segmentation_payer"));
}

TEST_F(SegmentationTest, BrokenRulesAreSkippedAndBrokenJsonGivesWayToTheDefaults) {
    SetRemote("segmentation_configuration",
              R"({"segmentation_groups": [{"group_name": "loyal"}], "transition_conditions": [
        {"group_name": "broken", "condition": "storage.elo >"},
        {"group_name": "loyal", "condition": "storage.session_count > 1 && device.country_code == \"GB\""}]})");
    // The first start fails session_count > 1 and so matches no group; the second passes it.
    EXPECT_EQ(GroupAtNextStart(), "");
    EXPECT_TRUE(Logged("Error evaluating - group broken") && Logged("Could not establish user segment"));
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(GroupAtNextStart(), "loyal");

    SetRemote("segmentation_configuration", "[");
    EXPECT_EQ(GroupAtNextStart(), "non_payer");
}

} // namespace
} // namespace Chess::Shop
