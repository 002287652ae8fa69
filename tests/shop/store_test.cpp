/*
 * Checks the way from a purchase request to the credited wallet, with the sandbox store answering
 * the payment sheet. A purchase is paid, credited and then finished; one left unfinished is taken
 * up at the next start, which Relaunch brings about. Tests then compare the balance, the
 * unfinished purchases, the log or the alerts. The bonus arithmetic is tested alone, without a
 * phone.
 */
#include "core/avatars/avatar_provider.h"
#include "core/player/storages.h"
#include "game/skins/skin_unlock_data_handler.h"
#include "shop/ads/no_ads_period.h"
#include "shop/shop_test.h"
#include "shop/store/bonus_calculator.h"
#include "shop/store/consumable_purchase_storage.h"
#include "shop/store/product_catalog.h"
#include "shop/store/purchase_delivery.h"

namespace Chess::Shop {
namespace {

using Answer = SandboxStore::Answer;
using StoreTest = ShopTest;

// Credits 7000 and no energy unless remote data changes it, so balances of 7000 and 14000 below
// stand for one and two deliveries.
constexpr auto BigGoldPack = "chess_gold_big_pack";

TEST_F(StoreTest, EveryProductIsForSaleAndCreditsWhatItShows) {
    StartUp();
    ASSERT_EQ(ProductCatalog().size(), 30u);
    for (const TesseraProduct& entry : ProductCatalog()) {
        SCOPED_TRACE(entry.Id);
        SetBalance(*this, {});
        EXPECT_TRUE(Buy(entry.Id));
        const Amount shown = Get<ChessProductFactory>().NewProduct(entry.Id).Currencies;
        EXPECT_EQ(Balance(), entry.Kind == ProductKind::LiveOpsPass ? Amount(2000, 50) : shown);
    }
    EXPECT_THAT(Fakes.Crashes.Exceptions, IsEmpty());
    EXPECT_THAT(Get<SandboxStore>().UnfinishedPurchases(), IsEmpty());
}

TEST_F(StoreTest, ABundleBringsItsExtrasAndIsForgottenWithTheAccount) {
    int updates = 0;
    // Connects to the storage that Get returns at that moment. It's called again after the
    // relaunch, where the earlier connection no longer counts: one notification takes updates from
    // 1 to 2, not to 3.
    const auto countUpdates = [&] {
        QObject::connect(&Get<ConsumablePurchaseStorage>(),
                         &ConsumablePurchaseStorage::OnConsumablePurchaseStorageUpdated, [&] { ++updates; });
    };
    StartUp();
    countUpdates();
    ASSERT_TRUE(Buy("chess_product_list_4"));
    EXPECT_EQ(updates, 1);
    Relaunch();
    countUpdates();
    EXPECT_EQ(Balance(), Amount(7500, 70));
    EXPECT_TRUE(Get<AvatarProvider>().IsUnlocked(38) && Get<AvatarProvider>().IsUnlocked(39));
    EXPECT_TRUE(Get<Game::SkinUnlockDataHandler>().WasSkinUnlocked(15));
    EXPECT_EQ(Get<NoAdsPeriod>().EndTime(), Time.UtcNow() + 7 * 24h);
    EXPECT_EQ(Get<SegmentationStorage>().SegmentationPurchasesCounter.Value(), 1);
    EXPECT_TRUE(Get<ConsumablePurchaseStorage>().IsConsumableProductBought("chess_product_list_4"));

    Get<ConsumablePurchaseStorage>().NotifyListeners();
    EXPECT_EQ(updates, 2);

    Get<Storage>().ClearAll();
    EXPECT_FALSE(Get<ConsumablePurchaseStorage>().IsConsumableProductBought("chess_product_list_4"));
    // With the account's data gone there is nothing to tell, so the count stays at 2.
    Get<ConsumablePurchaseStorage>().NotifyListeners();
    EXPECT_EQ(updates, 2);
}

TEST_F(StoreTest, APurchaseCutShortIsCreditedOnceWhereverTheGameWasKilled) {
    StartUp();
    for (const bool wasCredited : {false, true}) {
        SetBalance(*this, {});
        Forget(Get<ChessPurchaser>().BuyProductAsync(BigGoldPack, this));
        // Answered without advancing the clock, so the purchase is paid but still unfinished when
        // the game is killed.
        Get<SandboxStore>().Reply(Answer::Pay);
        const StorePurchase paid = Get<SandboxStore>().UnfinishedPurchases().at(0);
        if (wasCredited) {
            // The other moment for the kill: the wallet has the money, but the store still holds
            // the purchase as unfinished.
            Get<PurchaseDelivery>().Credit(paid);
        }
        // The first relaunch settles what was left; the second must find nothing to credit again.
        Relaunch();
        Relaunch();
        EXPECT_EQ(Balance(), Amount(7000, 0));
        EXPECT_THAT(Get<SandboxStore>().UnfinishedPurchases(), IsEmpty());
        EXPECT_FALSE(Logged(paid.Token));
    }
    EXPECT_TRUE(Logged("All bought products: 1 / 30"));
}

TEST_F(StoreTest, ALateDeliveryIsCreditedByItsOwnIdAndDoesNotAnswerAnotherBuyer) {
    StartUp();
    // Pay advances by DeliveryTime only, so the late payment is still out and the answer is false.
    EXPECT_FALSE(Buy(BigGoldPack, Answer::PayLate));
    auto other = Get<ChessPurchaser>().BuyProductAsync("chess_energy_big_pack", this);
    Advance(SandboxStore::LateDeliveryTime);
    // The 7000 belongs to the first purchase, though only the energy pack has a buyer waiting.
    EXPECT_EQ(Balance(), Amount(7000, 0));
    EXPECT_FALSE(other.isReady());
    Pay(Answer::Cancel);
    EXPECT_FALSE(Await(std::move(other)));
}

TEST_F(StoreTest, EveryBuyThatComesToNothingIsAnswered) {
    Get<SandboxStore>().ConnectionFailure = InitializationFailureReason::AppNotKnown;
    StartUp();
    Get<SandboxStore>().ConnectionFailure.reset();
    // This request finds the store disconnected: it reconnects it but still answers false and buys
    // nothing.
    EXPECT_FALSE(Buy(BigGoldPack));
    EXPECT_TRUE(Get<Purchaser>().IsConnected());

    EXPECT_FALSE(Buy("no_such_product"));
    EXPECT_FALSE(Buy(BigGoldPack, Answer::Decline));
    EXPECT_EQ(Balance(), Amount());

    auto first = Get<ChessPurchaser>().BuyProductAsync(BigGoldPack, this);
    // The first purchase still waits for its sheet, so a second request is turned down, and the
    // Pay below answers the first.
    EXPECT_FALSE(Await(Get<ChessPurchaser>().BuyProductAsync(BigGoldPack, this)));
    Pay();
    EXPECT_TRUE(Await(std::move(first)));
    EXPECT_EQ(Balance(), Amount(7000, 0));
}

TEST_F(StoreTest, AProductsListenerHearsOfEachPurchaseUntilItStops) {
    StartUp();
    QStringList heard;
    Get<Purchaser>().StartListenToPurchase(BigGoldPack, [&](const StoreProduct& product, bool flag) {
        heard << Format("{0} {1} {2}", product.Id, product.IsAvailableToPurchase, flag);
    });
    Get<Purchaser>().StartListenToPurchase("chess_energy_big_pack",
                                           [&](const StoreProduct&, bool) { heard << "energy"; });
    EXPECT_TRUE(Buy(BigGoldPack));
    EXPECT_FALSE(Buy(BigGoldPack, Answer::Decline));
    EXPECT_THAT(heard, ElementsAre("chess_gold_big_pack true false"));

    Get<Purchaser>().StopListenToPurchase(BigGoldPack);
    EXPECT_TRUE(Buy(BigGoldPack));
    EXPECT_EQ(heard.size(), 1);
    EXPECT_EQ(Balance(), Amount(14000, 0));
}

// What a listener that stops listening while it is told holds, and whether it still held it at its end. Kept
// outside the listener, which can't look at its own captures once it may be gone.
std::weak_ptr<int> ListenersHold;
bool WasHeldToTheEnd = false;

TEST_F(StoreTest, AListenerThatStopsWhileItIsToldRunsToItsEnd) {
    StartUp();
    auto hold = std::make_shared<int>();
    ListenersHold = hold;
    // The closure gets the only share of hold by move, so the weak pointer expires when the
    // listener is destroyed; a share kept in the test would make the check pass regardless.
    Get<Purchaser>().StartListenToPurchase(
        BigGoldPack, [&purchaser = Get<Purchaser>(), hold = std::move(hold)](const StoreProduct&, bool) {
            // Removes the listener from within its own call, so its captures have to outlive the
            // rest of the body.
            purchaser.StopListenToPurchase(BigGoldPack);
            WasHeldToTheEnd = !ListenersHold.expired();
        });
    EXPECT_TRUE(Buy(BigGoldPack));
    EXPECT_TRUE(WasHeldToTheEnd);
    EXPECT_EQ(Balance(), Amount(7000, 0));
    WasHeldToTheEnd = false;
    EXPECT_TRUE(Buy(BigGoldPack));
    EXPECT_FALSE(WasHeldToTheEnd) << "it has stopped listening";
}

TEST_F(StoreTest, StartUpWaitsFiveSecondsForTheStoreAndTheConnectionGoesOn) {
    Get<SandboxStore>().ConnectionTime = 8s;
    auto connection = Get<ChessPurchaser>().ConnectAsync();
    Advance(5s);
    EXPECT_FALSE(Await(std::move(connection)));
    EXPECT_FALSE(Get<ChessPurchaser>().GetProduct(BigGoldPack));
    // 5s + 3s reaches the 8s connection time: the wait that gave up did not cancel the connection.
    Advance(3s);
    EXPECT_EQ(Get<ChessPurchaser>().GetProduct(BigGoldPack).value().LocalizedPriceString, "$5.99");
}

TEST_F(StoreTest, OnlyIosRestrictsPaymentsAndOnlyAndroidForcesConsumption) {
    StartUp();
    Get<SandboxStore>().ArePaymentsAllowed = false;
    Application.Target = Platform::Ios;
    EXPECT_FALSE(Await(Get<ChessPurchaser>().BuyUnlessRestrictedAsync(BigGoldPack, this)));
    EXPECT_THAT(Fakes.Alerts.Message().toStdString(), testing::HasSubstr("switched off"));

    Application.Target = Platform::Android;
    Forget(Get<ChessPurchaser>().BuyUnlessRestrictedAsync(BigGoldPack, this));
    Pay(Answer::PayLate);
    ASSERT_EQ(Get<SandboxStore>().UnfinishedPurchases().size(), 1u);
    Await(Get<Purchaser>().ForceConsumeProducts());
    EXPECT_THAT(Get<SandboxStore>().UnfinishedPurchases(), IsEmpty());
    EXPECT_EQ(Fakes.Alerts.Message(), "Success");
}

TEST_F(StoreTest, RemoteDataShapesProductsButNeverKeepsAPaidRewardFromThePlayer) {
    SetRemote("chess_products_data",
              R"([{"id": "chess_gold_big_pack", "money": 5, "energy": 9, "avatar_ids": [30]}])");
    StartUp();
    // Of the remote entry only the money counts here; its energy and avatars are dropped for this
    // pack.
    EXPECT_EQ(Get<ChessProductFactory>().NewProduct(BigGoldPack), ChessProduct(BigGoldPack, {5, 0}));
    EXPECT_EQ(Get<ChessProductFactory>().NewProduct("chess_product_list_1").Id, "unknown");
    EXPECT_TRUE(Logged("Exception in NewProduct (ChessProductFactory). ProductId: chess_product_list_1"));
    // The remote list leaves this product out, so the factory can't build it, yet the paid
    // purchase still credits 1500 and 15.
    EXPECT_TRUE(Buy("chess_product_list_1"));
    EXPECT_EQ(Balance(), Amount(1500, 15));

    SetRemote("chess_products_data", "{oops");
    Relaunch();
    EXPECT_EQ(Get<ChessProductFactory>().NewProduct("chess_product_list_2"),
              ChessProduct("chess_product_list_2", {3000, 30}, 3, {22, 23}));
}

// At the reference rate $5.99 buys 3000 * 5.99 / 2.99, about 6010, and 7000 is 16% above that. The
// results fit rounding down: about 24.7 gives 24 and about -16.75 gives -17. A pack cheaper than
// the reference and a reference price of 0 both give 0.
TEST(BonusCalculator, ComparesAPackWithWhatItsPriceBuysAtTheReferenceRate) {
    using BonusCalculator::GetBonusPercentage;
    EXPECT_EQ(GetBonusPercentage(2.99f, 5.99f, 3000, 7000), 16);
    EXPECT_EQ(GetBonusPercentage(2.99f, 29.99f, 3000, 75000), 149);
    EXPECT_EQ(GetBonusPercentage(1.99f, 3.99f, 100, 250), 24);
    EXPECT_EQ(GetBonusPercentage(4.99f, 9.99f, 3000, 5000), -17);
    EXPECT_EQ(GetBonusPercentage(2.99f, 1.99f, 3000, 3000), 0);
    EXPECT_EQ(GetBonusPercentage(0, 5.99f, 3000, 7000), 0);
}

} // namespace
} // namespace Chess::Shop
