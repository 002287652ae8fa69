/*
 * Checks the gold and energy counters in the currency headers and the panel that holds them.
 * Wallet changes are committed, time is advanced, and the header's state is read back as a pair of
 * old and new amounts. Other tests follow the energy refill timer, the holds that keep the headers
 * from taking taps, and a header hidden while the balance changes.
 */
#include "account/wallet/energy_recharger.h"
#include "shop/currency_panel/currency_header_view_models.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "shop/shop_test.h"

namespace Chess::Shop {
namespace {

struct CurrencyPanelTest : ShopTest {
    Accounts::Wallet& Wallet() { return Get<Accounts::Wallet>(); }
    static std::pair<int, int> CountOf(const CurrencyHeaderViewModel& header) {
        return {header.State().OldCurrencyAmount, header.State().CurrencyAmount};
    }
};

// A gain of 1500 leaves the counter at 0 until the header is told to update. The fee then shows at
// once as 1500 to 1300, the energy reward leaves gold alone, and the silent 50 shows at once,
// without a second gain animation.
TEST_F(CurrencyPanelTest, AGainShowsWhenItsCoinsLandAndAnythingElseAtOnce) {
    auto& gold = Window->Start<GoldHeaderViewModel>();
    EffectRecorder effects(gold);
    Wallet().CreateReward({1500, 0}).Commit();
    EXPECT_EQ(CountOf(gold), std::pair(0, 0));
    gold.RequestCounterUpdated();
    EXPECT_EQ(CountOf(gold), std::pair(0, 1500));

    Wallet().CreateFee({200, 0}).Commit();
    EXPECT_EQ(CountOf(gold), std::pair(1500, 1300));
    Wallet().CreateReward({0, 5}).Commit();
    Wallet().CreateReward({50, 0}, /*silent=*/true).Commit();
    EXPECT_EQ(CountOf(gold), std::pair(1300, 1350));
    EXPECT_THAT(effects.Names(), ElementsAre("PlayGainAnimation", "PlayIconAnimation", "PlayIconAnimation"));
}

// Starting at the cap of 8, a fee of 2 leaves 6 and starts the countdown of an hour. At 59:30
// about 30 seconds remain; 32 seconds later the seventh unit is there and the timer runs on. One
// more unit reaches the cap and stops it.
TEST_F(CurrencyPanelTest, EnergyCountsDownToEachUnitUntilTheCap) {
    SetBalance(*this, {0, 8});
    auto& energy = Window->Start<EnergyHeaderViewModel>();
    EXPECT_FALSE(energy.State().RechargingAvailable);
    Wallet().CreateFee({0, 2}).Commit();
    Advance(59min + 30s);
    EXPECT_THAT(energy.State().TimerText.toStdString(), testing::MatchesRegex("0m (29|30)s"));
    Advance(32s);
    EXPECT_EQ(energy.State().CurrencyAmount, 7);
    EXPECT_TRUE(energy.State().RechargingAvailable);

    Wallet().CreateReward({0, 1}).Commit();
    EXPECT_FALSE(energy.State().RechargingAvailable);
}

// The refill keeps its start while energy is above the cap. Ten minutes into it 3 units lift 6 to
// 9 and hide the timer; spending 4 leaves 5, and the countdown goes on from 50 minutes, not from a
// full hour.
TEST_F(CurrencyPanelTest, EnergyThatReachedTheCapDuringARefillCountsDownAgainOnceSpent) {
    SetBalance(*this, {0, 8});
    auto& energy = Window->Start<EnergyHeaderViewModel>();
    Wallet().CreateFee({0, 2}).Commit();
    Advance(10min);
    Wallet().CreateReward({0, 3}).Commit();
    EXPECT_FALSE(energy.State().RechargingAvailable);

    Wallet().CreateFee({0, 4}).Commit();
    EXPECT_TRUE(energy.State().RechargingAvailable);
    EXPECT_THAT(energy.State().TimerText.toStdString(), testing::StartsWith("50m"));
    Advance(50min + 1s);
    EXPECT_EQ(energy.State().CurrencyAmount, 6);
}

TEST_F(CurrencyPanelTest, EachHolderLetsGoOfItsOwnHoldAndTheHeadersTakeTapsOnceNoneIsLeft) {
    auto& gold = Window->Start<GoldHeaderViewModel>();
    auto& energy = Window->Start<EnergyHeaderViewModel>();
    auto& panel = Get<CurrencyPanelViewModel>();
    const auto areTappable = [&] {
        // Both headers must agree each time, since a hold applies to the two together.
        EXPECT_EQ(gold.State().IsCurrencyButtonEnabled, energy.State().IsCurrencyButtonEnabled);
        return gold.State().IsCurrencyButtonEnabled;
    };
    EXPECT_TRUE(areTappable());

    CurrencyHeaderHold popup = panel.HoldHeaders();
    EXPECT_FALSE(areTappable());
    {
        // A holder that goes without a word, and one that lets go twice, free only themselves.
        const CurrencyHeaderHold screen = panel.HoldHeaders();
        // Releasing twice must count once; a second decrease would free the popup's hold as well.
        CurrencyHeaderHold offer = panel.HoldHeaders();
        offer.Release();
        offer.Release();
    }
    EXPECT_FALSE(areTappable());

    // The first to come goes first; one that takes the headers afresh holds them once.
    CurrencyHeaderHold analysis = panel.HoldHeaders();
    popup.Release();
    EXPECT_FALSE(areTappable());
    // The new hold is taken before the old one is let go, so the headers stay held throughout and
    // one release is enough later.
    analysis = panel.HoldHeaders();
    EXPECT_FALSE(areTappable());
    CurrencyHeaderHold moved = std::move(analysis);
    // After the move this object holds nothing, so releasing it changes nothing.
    analysis.Release();
    EXPECT_FALSE(areTappable());
    moved.Release();
    EXPECT_TRUE(areTappable());

    // A header made while they are held starts held, and a hold may outlast the count.
    popup = panel.HoldHeaders();
    Window->Close<GoldHeaderViewModel>();
    EXPECT_FALSE(Window->Start<GoldHeaderViewModel>().State().IsCurrencyButtonEnabled);
    // A hold released after its count is destroyed must not touch the count.
    auto holds = std::make_unique<CurrencyHeaderHolds>();
    CurrencyHeaderHold late = holds->Take();
    holds.reset();
    late.Release();
}

TEST_F(CurrencyPanelTest, AHiddenEnergyHeaderComesBackWithTheTrueBalance) {
    auto& energy = Window->Start<EnergyHeaderViewModel>();
    auto& panel = Window->Start<CurrencyPanelViewModel>({}, CurrencyPanelViewModel::Tag);
    Get<ViewModelBundle>().Put(BundleKey::EnergyCurrencyHeaderActive, false);
    EXPECT_FALSE(panel.State().EnergyHeaderActive);
    Wallet().CreateReward({0, 30}).Commit();
    Get<ViewModelBundle>().Put(BundleKey::EnergyCurrencyHeaderActive, true);
    // Both amounts are 30, so the header returns with the balance already settled and no old value
    // left to count up from.
    EXPECT_EQ(CountOf(energy), std::pair(30, 30));
}

} // namespace
} // namespace Chess::Shop
