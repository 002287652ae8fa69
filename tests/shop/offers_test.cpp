/*
 * Tests the rotating special offers, the chest button that opens them and the popups shown when
 * gold runs out. The tests move the wall clock to step through the rotation, and a sandbox store
 * answers purchases, refuses them or fails to connect. What counts is the balance, the log and
 * whether the caller who lacked gold is answered once, which the fixture counts in Closings. The
 * last test swaps in a store that throws.
 */
#include "core/player/storages.h"
#include "core/texts/localization_manager.h"
#include "platform/application_events.h"
#include "platform/preference_store.h"
#include "shop/currency_offer/currency_offer_popup_view_model.h"
#include "shop/shop_screen/shop_view_model.h"
#include "shop/shop_test.h"
#include "shop/special_offer/special_offer_button_view_model.h"
#include "shop/special_offer/special_offer_data.h"
#include "shop/special_offer/special_offer_helper.h"
#include "shop/special_offer/special_offer_popup_view_model.h"

#include <QFile>

namespace Chess::Shop {
namespace {

struct OffersTest : ShopTest {
    void SetUp() override { StartUp(); }

    /// The number of the offer on show; 0 for none.
    int OfferAfter(Duration time) {
        // The time may be negative, which sets the clock back.
        Time.SetUtcNow(Time.UtcNow() + time);
        auto& offers = Get<SpecialOfferHelper>();
        offers.UpdateSpecialOffer();
        // The number is what follows the last underscore: chess_special_offer_3 gives 3.
        return offers.IsSpecialOfferAvailable()
                   ? offers.GetCurrentValidSpecialOfferId().section('_', -1).toInt()
                   : 0;
    }

    void RunOutOfGold(bool allowsVideo = true) {
        Get<Accounts::IOutOfCurrencyOffer>().UserNeedsGold([this] { ++Closings; }, allowsVideo);
        Window->FinishTransition();
    }

    // The failure has to be set between restart and start-up, because connecting to the store is
    // part of starting.
    void DisconnectStore() {
        Restart();
        Get<SandboxStore>().ConnectionFailure = InitializationFailureReason::PurchasingUnavailable;
        StartUp();
    }

    int Closings = 0;
};

// An offer lasts 48 hours, its last second included, and the next comes 120 hours after the start:
// 48h, 1s, 72h less 2s and 1s add up to that. Setting the clock back a second hides the new offer
// again. A gap of 999 hours moves on by one offer only, not by eight.
TEST_F(OffersTest, OffersTakeTurnsWithABreakAndStartOverAfterAPurchase) {
    EXPECT_EQ(OfferAfter(0s), 1);
    EXPECT_EQ(OfferAfter(48h), 1);
    EXPECT_EQ(OfferAfter(1s), 0);
    EXPECT_EQ(OfferAfter(72h - 2s), 0);
    EXPECT_EQ(OfferAfter(1s), 2);
    EXPECT_EQ(OfferAfter(-1s), 0);
    EXPECT_EQ(OfferAfter(999h), 3);

    ASSERT_TRUE(Buy("chess_special_offer_3"));
    EXPECT_EQ(OfferAfter(0s), 0);
    // After the purchase the turn starts again from 1 and passes over the 3 already bought; after
    // 13 it comes round to 1.
    for (const int expected : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1}) {
        EXPECT_EQ(OfferAfter(120h), expected);
    }
}

TEST_F(OffersTest, AnUnreadableStartTimeIsLongPastAndStartsTheNextOffer) {
    Get<PreferenceStore>().Set("key_special_offer_start_time", QString("next tuesday"));
    Restart();
    StartUp();
    EXPECT_EQ(OfferAfter(0s), 1);
    EXPECT_TRUE(
        Logged("SpecialOfferHelper -> GetSpecialOfferStartTime inner exception: std::invalid_argument, "
               "inner exception message: The text is not a valid date"));
    // The helper alone reports the bad date; a second report from the preference reader would
    // count the same failure twice.
    EXPECT_FALSE(Logged("Error reading value for key key_special_offer_start_time"));
    EXPECT_THAT(Fakes.Crashes.Exceptions, Contains("The text is not a valid date"));
    // The bad text is replaced by the present time in whole seconds, so the next start reads a
    // valid date.
    EXPECT_EQ(Get<PrefsStorage>().SpecialOfferStartTime.Value(), floor<std::chrono::seconds>(Time.UtcNow()));
}

TEST_F(OffersTest, OnlyOffersThatCanBeSoldAndDrawnAreRotated) {
    // The first entry has no product and the second is sold but has no data to draw it, so both
    // are logged and left out and 7 is the only one to rotate. Once it is bought, nothing is left.
    SetRemote("special_offer", R"(["nonsense", "chess_gold_big_pack", "chess_special_offer_7"])");
    EXPECT_EQ(OfferAfter(0s), 7);
    EXPECT_TRUE(Logged("nonsense. Product not found") &&
                Logged("big_pack. Special offer view data not found"));
    Buy("chess_special_offer_7");
    EXPECT_EQ(OfferAfter(120h), 0);

    SetRemote("special_offer",
              R"(["chess_special_offer_2", "chess_special_offer_3", "chess_special_offer_2"])");
    EXPECT_EQ(OfferAfter(120h), 2);
    Buy("chess_special_offer_2");
    EXPECT_EQ(OfferAfter(120h), 3);
    // Its second place still takes a turn, and shows nothing.
    EXPECT_EQ(OfferAfter(120h), 0);
    EXPECT_EQ(OfferAfter(120h), 3);

    // A value that is not a list falls back to the built-in offers, as the log about number 13
    // shows. Without the store none of them has a product, so none is on show.
    SetRemote("special_offer", "{}");
    DisconnectStore();
    EXPECT_EQ(OfferAfter(120h), 0);
    EXPECT_TRUE(Logged("chess_special_offer_13. Product not found") &&
                Logged("There are no valid special offers available"));
    Relaunch();
    // Having the store back does not bring an offer at once; it waits for the next turn.
    EXPECT_EQ(OfferAfter(0s), 0);
    EXPECT_EQ(OfferAfter(120h), 1);
}

TEST_F(OffersTest, EveryOfferHasItsPicturesAndTitle) {
    for (int number = 1; number <= 13; ++number) {
        const SpecialOfferData& offer = ProvideSpecialOfferData(Format("chess_special_offer_{0}", number));
        for (const char* which : {"logo", "closed", "open"}) {
            EXPECT_TRUE(QFile::exists(":/art/" + offer.Picture(which) + ".svg")) << offer.Theme;
        }
        // The result is dropped on purpose: a missing title is collected and checked once after
        // the loop.
        Get<LocalizationManager>().Localize(offer.TitleKey());
    }
    EXPECT_THAT(MissingTexts(), IsEmpty());
}

TEST_F(OffersTest, TheChestBlocksTheScreenWhileItOpensButOnlyTheFirstTime) {
    SetRemote("special_offer", R"(["chess_special_offer_11"])");
    auto& button = Window->Start<SpecialOfferButtonViewModel>();
    button.RequestOpen();
    // The popup comes two seconds after the tap, and until then the blocker keeps other taps out.
    // The second tap, below, opens it without any time being advanced.
    Advance(1999ms);
    EXPECT_TRUE(Ui().IsOpen("InputBlockerPanel") && !Ui().IsOverlayVisible());
    Advance(1ms);
    EXPECT_TRUE(!Ui().IsOpen("InputBlockerPanel") && Ui().IsOverlayVisible());
    EXPECT_EQ(button.State().Motion, ChestMotion::IdleOpen);

    Ui().CloseAllPopups();
    button.RequestOpen();
    Settle();
    EXPECT_EQ(Get<SpecialOfferPopupViewModel>().State().GoldValue, 10000);
    EXPECT_FALSE(Get<SpecialOfferPopupViewModel>().State().Video.IsVisible);
}

TEST_F(OffersTest, TheChestFollowsTheWallClockAndLeavesNoBlockerBehind) {
    auto& button = Window->Start<SpecialOfferButtonViewModel>();
    button.RequestOpen();
    // The button goes while the chest is still opening, so it must take its blocker along, or the
    // screen would stay locked.
    Window->Close<SpecialOfferButtonViewModel>();
    EXPECT_FALSE(Ui().IsOpen("InputBlockerPanel"));

    Window->Start<SpecialOfferButtonViewModel>();
    Get<ApplicationEvents>().SetPaused(true);
    // The clock jumps while the application is paused, so the time left has to be worked out anew
    // on return: ten seconds of the 48 hours. A count of elapsed ticks would still show nearly all
    // of them.
    Time.SetUtcNow(Time.UtcNow() + 48h - 10s);
    Get<ApplicationEvents>().SetPaused(false);
    EXPECT_EQ(button.State().TimeLeft, "0h 0m 10s");
    Advance(11s);
    EXPECT_FALSE(button.State().IsButtonVisible);
}

TEST_F(OffersTest, WithNoSpecialOfferAShortageOffersTheBigPackAndAVideoAfterThreeSeconds) {
    SetRemote("special_offer_enabled", false);
    Get<Accounts::IOutOfCurrencyOffer>().UserNeedsGold([this] { ++Closings; }, true);
    Settle();
    auto& popup = Get<CurrencyOfferPopupViewModel>();
    EXPECT_EQ(popup.State().ExtraValue, "16%");
    EXPECT_EQ(popup.State().NoAdsDuration, "1 day");
    // The video button stays locked for three seconds, so a hasty tap cannot start a video.
    Advance(2999ms);
    EXPECT_FALSE(popup.State().Video.IsInteractable);
    Advance(1ms);
    EXPECT_TRUE(popup.State().Video.IsAvailable && !popup.State().Video.IsLoading);
    popup.RequestRVWatch();
    WatchAd(*this);
    Window->FinishTransition();
    // The video pays 200 gold and closes the popup, which answers the caller; the pack later adds
    // 7000 to make 7200.
    EXPECT_EQ(Balance(), Amount(200, 0));
    EXPECT_EQ(Closings, 1);

    RunOutOfGold(/*allowsVideo=*/false);
    EXPECT_FALSE(popup.State().Video.IsVisible);
    popup.RequestBuyIAP();
    Pay();
    Window->FinishTransition();
    EXPECT_EQ(Balance(), Amount(7200, 0));
    EXPECT_EQ(Closings, 2);
    EXPECT_THAT(
        TakeEvents().filter("currency_popup"),
        ElementsAre("currency_popup_show", "currency_popup_rv", "currency_popup_show", "currency_popup_buy"));
    EXPECT_EQ(Get<SegmentationStorage>().SegmentationOutOfCurrencyPopupCount.Value(), 2);
}

TEST_F(OffersTest, TheSpecialOfferOutlastsARefusalAndIsCreditedEvenIfItsPopupIsGone) {
    RunOutOfGold();
    auto& popup = Get<SpecialOfferPopupViewModel>();
    popup.RequestBuySpecialOffer();
    EXPECT_FALSE(popup.State().IsInteractable);
    // A refused payment must unlock the popup again, or the player could not try a second time.
    Pay(SandboxStore::Answer::Decline);
    EXPECT_TRUE(popup.State().IsInteractable);

    popup.RequestBuySpecialOffer();
    // The popups are closed before the payment arrives. The goods must still be credited, and the
    // caller is answered once, not again when the purchase ends.
    Ui().CloseAllPopups();
    Pay();
    EXPECT_EQ(Balance(), Amount(2500, 30));
    EXPECT_EQ(Closings, 1);

    // The special offer is now sold, so the next shortage falls back to the currency offer.
    RunOutOfGold();
    Window->Start<ShopViewModel>();
    EXPECT_TRUE(Ui().IsOpen(CurrencyOfferPopupViewModel::Tag));
    EXPECT_FALSE(Logged(SpecialOfferHelper::NoOfferMessage)) << "only the menu's button says so";
}

// The first shortage tries the special offer and the second the big pack. Neither has a product
// without the store, yet each must answer, or the caller would wait forever.
TEST_F(OffersTest, WithoutTheStoreEitherOfferClosesAndAnswersItsCaller) {
    ASSERT_EQ(OfferAfter(0s), 1);
    DisconnectStore();
    RunOutOfGold();
    EXPECT_TRUE(Logged("Invalid product chess_special_offer_1"));
    SetRemote("special_offer_enabled", false);
    RunOutOfGold();
    EXPECT_TRUE(Logged("Product with ID chess_gold_big_pack does not exist"));
    EXPECT_EQ(Closings, 2);
}

/// A store whose payment sheet fails to open.
struct BrokenStore : SandboxStore {
    using SandboxStore::SandboxStore;
    // Throws from the call itself, before any answer from a payment sheet could arrive.
    void InitiatePurchase(const QString&) override { throw std::runtime_error("billing is gone"); }
};

struct BrokenStoreTest : OffersTest {
    // Registered in the constructor because the test framework runs it before SetUp, which starts
    // the application and needs the replacement in place.
    BrokenStoreTest() {
        Use([](Services& services) {
            services.Add<BrokenStore>();
            services.Bind<AppStore, BrokenStore>();
        });
    }
};

// The same error passes through three sellers, and each must log it under its own name. The popups
// stay usable afterwards: the first can be tapped again and the second is still open.
TEST_F(BrokenStoreTest, AStoreErrorIsLoggedAsTheSellingScreensAndLeavesItOpen) {
    RunOutOfGold();
    auto& special = Get<SpecialOfferPopupViewModel>();
    special.RequestBuySpecialOffer();
    EXPECT_TRUE(special.State().IsInteractable);
    Ui().CloseAllPopups();

    SetRemote("special_offer_enabled", false);
    RunOutOfGold();
    Get<CurrencyOfferPopupViewModel>().RequestBuyIAP();
    EXPECT_TRUE(Ui().IsOpen(CurrencyOfferPopupViewModel::Tag));
    Window->Start<ShopViewModel>().RequestBuyProduct("chess_gold_big_pack");

    for (const char* screen :
         {"SpecialOfferPopupViewModel", "CurrencyOfferPopupViewModel", "ShopViewModel"}) {
        EXPECT_TRUE(Logged(Format("[{0}] Purchase error = billing is gone", screen))) << screen;
    }
}

} // namespace
} // namespace Chess::Shop
