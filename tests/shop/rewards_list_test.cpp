/*
 * Checks the boxes of the rewards list across relaunches: their order, their payment and their
 * refill. OpenAfter lets time pass and opens the popup, claims and a watched ad pay into the
 * wallet, and Boxes reads the resulting states.
 */
#include "shop/rewards_list/rewards_list.h"
#include "shop/rewards_list/rewards_list_popup_view_model.h"
#include "shop/shop_test.h"

namespace Chess::Shop {
namespace {

struct RewardsListTest : ShopTest {
    RewardsListPopupViewModel& OpenAfter(Duration closedFor) {
        Relaunch(closedFor);
        return Window->Start<RewardsListPopupViewModel>({}, RewardsListPopupViewModel::Tag);
    }

    QString Boxes() {
        QStringList states;
        for (const RewardItem& box : Get<RewardsListPopupViewModel>().State().RewardItems) {
            states << EnumName(box.State);
        }
        return states.join(' ');
    }
};

TEST_F(RewardsListTest, BoxesOpenInOrderAndRefillADayAfterTheFreeOne) {
    auto& list = OpenAfter(0s);
    // Box 1 can't be claimed before box 0, and box 0 pays once: three requests bring a single 100
    // and 1.
    list.RequestClaim(1);
    list.RequestClaim(0);
    list.RequestClaim(0);
    EXPECT_EQ(Balance(), Amount(100, 1));
    EXPECT_THAT(TakeEvents(), ElementsAre("rewards_list_open", "rewards_list_free"));

    OpenAfter(23h).RequestClaim(1);
    // Set before the ad is watched, so that the video for the next box can't load.
    Get<SandboxAds>().FailsToLoad = true;
    WatchAd(*this);
    EXPECT_EQ(Balance(), Amount(250, 2));
    EXPECT_EQ(Boxes(), "Claimed Claimed RVLoading Hidden Hidden");
    EXPECT_FALSE(Get<RewardsListPopupViewModel>().State().IsRvLoading);

    // Watching the ad moved the clock too, so its length comes off the hour: this opening falls
    // one second short of 24h.
    OpenAfter(1h - SandboxAds::VideoLength - 1s);
    EXPECT_EQ(Boxes(), "Claimed Claimed RVReady Hidden Hidden");
    OpenAfter(1s);
    EXPECT_EQ(Boxes(), "Free Hidden Hidden Hidden Hidden");
}

TEST_F(RewardsListTest, AnEmptyRemoteListDoesNotMakeTheFreeBoxEndless) {
    SetRemote("rewards_list_data", "[]");
    OpenAfter(0s).RequestClaim(0);
    OpenAfter(0s).RequestClaim(0);
    EXPECT_EQ(Balance(), Amount(100, 1));
    const auto draw = Get<RewardsListStorage>().CachedRewardsList.Value();
    ASSERT_EQ(draw.size(), 5u);
    EXPECT_EQ(draw[4].at("reward_data_list").at(1).at("type"), "energy");
}

} // namespace
} // namespace Chess::Shop
