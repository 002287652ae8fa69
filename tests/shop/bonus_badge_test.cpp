/*
 * Shows a badge and checks that its text reaches the label unchanged, sign included, when created
 * and after a later change.
 */
#include "kit_support/kit_test.h"

namespace Chess::Shop {
namespace {

using BonusBadgeTest = Testing::KitTest;

TEST_F(BonusBadgeTest, ShowsTheBonusAsItIsWrittenAlsoWhenItIsNegative) {
    Show(R"(BonusBadge { id: badge; size: 200; text: "16%" })", "import Chess.Shop");
    EXPECT_EQ(Find("bonusText")->property("text"), "16%");
    Run(R"(badge.text = "-17%")");
    EXPECT_EQ(Find("bonusText")->property("text"), "-17%");
}

} // namespace
} // namespace Chess::Shop
