/*
 * Checks what the shop screen lists and how its requests change that list. The helpers read the
 * view model's current items anew at each call, so the same expression before and after a
 * purchase, a reconnection or a clock step shows the change. Items of several types share one
 * list, which Shown filters by type and Packs turns into comparable lines.
 */
#include "core/texts/localization_manager.h"
#include "platform/sandbox/sandbox_ads.h"
#include "shop/shop_screen/shop_view_model.h"
#include "shop/shop_test.h"

namespace Chess::Shop {
namespace {

struct ShopScreenTest : ShopTest {
    // Copies the items of one alternative of the variant, in list order; the result is empty if
    // there are none.
    template <class Item>
    std::vector<Item> Shown() {
        std::vector<Item> items;
        for (const ShopListItem& item : Get<ShopViewModel>().State().CurrentItems) {
            if (const auto* wanted = std::get_if<Item>(&item)) {
                items.push_back(*wanted);
            }
        }
        return items;
    }

    // One line per pack: amount, price, bonus or "-", ribbon. Trimming drops the space left by an
    // empty ribbon, giving "3000 $2.99 -".
    QStringList Packs() {
        QStringList lines;
        for (const auto& pack : Shown<CurrencyOfferItem>()) {
            lines << Format("{} {} {} {}", pack.CurrencyAmount, pack.FormattedPrice,
                            pack.IsBonusBadgeVisible ? pack.ExtraPercentage : "-", pack.RibbonLabelText)
                         .trimmed();
        }
        return lines;
    }
};

TEST_F(ShopScreenTest, ACurrencyTabHoldsTheOfferThePacksAndAVideo) {
    StartUp();
    auto& shop = Window->Start<ShopViewModel>();
    EXPECT_THAT(Packs(), ElementsAre("75000 $29.99 149% BEST\nVALUE", "32000 $17.99 77%",
                                     "15000 $9.99 49% MOST\nPOPULAR", "7000 $5.99 16%", "3000 $2.99 -"));
    EXPECT_EQ(std::get<SpecialOfferItem>(shop.State().CurrentItems.front()).PromotedCurrencyValue, 2500);

    shop.RequestShopTab(ShopTabID::ENERGY);
    // A pack without a bonus shows "-", so the % filter counts those with a badge.
    EXPECT_THAT(Packs().filter("%"), testing::SizeIs(4));
    EXPECT_EQ(Shown<SpecialOfferItem>().at(0).PromotedCurrencyValue, 30);
    EXPECT_TRUE(std::get<RvOfferItem>(shop.State().CurrentItems.back()).IsRvAvailable);
    shop.RequestWatchRv("ENERGY");
    WatchAd(*this);
    EXPECT_EQ(Balance(), Amount(0, 3));
    EXPECT_THAT(TakeEvents(), Contains("ad_rv_shop_energy"));
}

TEST_F(ShopScreenTest, AVideoThatCannotBeHadStopsLoadingAndIsAskedForAgainWhenTheShopReturns) {
    auto& network = Get<SandboxAds>();
    network.FailsToLoad = true;
    StartUp();
    // StartUp sets LoadTime to zero, so the delay has to be set after it; the failure is set
    // before, so that no video is loaded by then.
    network.LoadTime = 1s;
    Window->Start<ShopViewModel>();
    const auto video = [this] {
        const RvOfferItem item = Shown<RvOfferItem>().at(0);
        return std::pair(item.IsRvAvailable, item.IsRvLoading);
    };
    EXPECT_EQ(video(), std::pair(false, true));
    Advance(1s);
    EXPECT_EQ(video(), std::pair(false, false));

    // The tab is shown again while its view model lives on.
    network.FailsToLoad = false;
    ViewBinding again(Get<ViewCatalog>(), "ShopView");
    again.Prepare();
    again.Start();
    EXPECT_EQ(video(), std::pair(false, true));
    Advance(1s);
    EXPECT_EQ(video(), std::pair(true, false));
}

TEST_F(ShopScreenTest, TheRibbonsReadTheSameInEveryLanguage) {
    StartUp();
    Get<LocalizationManager>().SetCurrentLanguage(QLocale::Russian);
    Window->Start<ShopViewModel>();
    // Only ribbon texts hold a line break, which makes it the filter for them.
    EXPECT_THAT(Packs().filter("\n"),
                ElementsAre("75000 $29.99 149% BEST\nVALUE", "15000 $9.99 49% MOST\nPOPULAR"));
}

TEST_F(ShopScreenTest, ABoughtOfferGoesAtOnceAndAPayersVideoAtTheNextStart) {
    StartUp();
    Window->Start<ShopViewModel>().RequestBuyProduct("chess_special_offer_1");
    Pay();
    EXPECT_THAT(Shown<SpecialOfferItem>(), IsEmpty());
    EXPECT_EQ(Shown<RvOfferItem>().size(), 1u);

    // The relaunch initializes the segmentation again, which is when a payer's group applies.
    Relaunch();
    EXPECT_EQ(Window->Start<ShopViewModel>(ShopTabID::ENERGY).State().CurrentSelectedTab, ShopTabID::ENERGY);
    EXPECT_THAT(Shown<RvOfferItem>(), IsEmpty());
}

TEST_F(ShopScreenTest, PricesAppearOnceATapHasReconnectedTheStore) {
    Get<SandboxStore>().ConnectionFailure = InitializationFailureReason::PurchasingUnavailable;
    StartUp();
    auto& shop = Window->Start<ShopViewModel>();
    // Without a store price the line reads "Buy" and shows no bonus, which is reckoned from
    // prices.
    EXPECT_EQ(Packs().at(1), "32000 Buy -");
    Get<SandboxStore>().ConnectionFailure.reset();
    shop.RequestBuyProduct("chess_gold_giant_pack");
    EXPECT_EQ(Packs().at(1), "32000 $17.99 77%");
}

TEST_F(ShopScreenTest, AnOfferShowsItsExtrasOnlyInTheMixesItHasRoomFor) {
    auto& bonuses = Get<BonusPresenter>();
    // A board alone is shown; two avatars beside two boards are left out, and so is a board beside
    // one avatar.
    EXPECT_EQ(bonuses.OfSpecialOffer({.BoardSkinIDs = {16}}).BoardId, 16);
    EXPECT_THAT(bonuses.OfSpecialOffer({.AvatarIDs = {55, 56}, .BoardSkinIDs = {16, 17}}).AvatarIds,
                IsEmpty());
    EXPECT_FALSE(bonuses.OfSpecialOffer({.AvatarIDs = {55}, .BoardSkinIDs = {16}}).BoardId);
}

} // namespace
} // namespace Chess::Shop
