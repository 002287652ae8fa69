/*
 * Turns a store purchase into the reward and extras it stands for. Credit compares the transaction
 * with the last one credited for that product, and lets Grant hand everything out inside one batch
 * of preference writes. The same batch stores the transaction id, so the grant and the mark that
 * prevents a second one belong together. True tells the store client that it may finish the
 * purchase.
 */
#include "shop/store/purchase_delivery.h"

#include "account/wallet/wallet.h"
#include "core/avatars/avatar_provider.h"
#include "core/log/log.h"
#include "game/skins/skin_unlock_data_handler.h"
#include "shop/ads/no_ads_period.h"
#include "shop/segmentation/segmentation.h"
#include "shop/special_offer/special_offer_helper.h"
#include "shop/store/chess_product_factory.h"
#include "shop/store/consumable_purchase_storage.h"
#include "shop/store/product_catalog.h"

namespace Chess::Shop {

PurchaseDelivery::PurchaseDelivery(Storage& storage, ChessProductFactory& factory,
                                   ConsumablePurchaseStorage& bought, Accounts::Wallet& wallet,
                                   NoAdsPeriod& noAds, AvatarProvider& avatars,
                                   Game::SkinUnlockDataHandler& skins, SpecialOfferHelper& offers,
                                   Segmentation& segmentation)
    : _preferences(storage.Preferences()), _factory(factory), _bought(bought), _wallet(wallet), _noAds(noAds),
      _avatars(avatars), _skins(skins), _offers(offers), _segmentation(segmentation),
      _creditedTransactions(storage, "key_credited_store_transactions", {}, Transfer::No) {}

bool PurchaseDelivery::Credit(const StorePurchase& purchase) {
    const TesseraProduct* entry = FindInCatalog(purchase.ProductId);
    if (!entry) {
        Log::Error("Chess product doesn't exist = " + purchase.ProductId, this, Log::Breadcrumb);
        return false;
    }
    // This is a copy: the stored map changes only through Set below, in the same batch as the
    // grant.
    auto credited = _creditedTransactions.Value();
    // The exchange puts the new id in the copy and yields the old one: with "t1" stored, "t1"
    // again is not new, while "t2" is.
    const bool isNew =
        std::exchange(credited[purchase.ProductId], purchase.TransactionId) != purchase.TransactionId;
    // Also when nothing is new: it raises until an earlier credit has reached the disk.
    _preferences.WriteTogether([&] {
        if (isNew) {
            Grant(*entry);
            _creditedTransactions.Set(credited);
        }
    });
    // An exception from the batch skips both the signal and the true, so nobody hears of a credit
    // that wasn't written.
    if (isNew) {
        emit OnProductCredited(purchase.ProductId);
    }
    return true;
}

void PurchaseDelivery::Grant(const TesseraProduct& entry) {
    const ChessProduct product = _factory.NewProduct(entry.Id);
    // The reward comes from the catalog row, so the wallet is credited even if the remote data
    // lacks the product and NewProduct gives the default one.
    _wallet.New(entry.Reward).Commit();
    _bought.Add(entry.Id);
    _segmentation.HandlePurchase();
    // A count of -3 in the data is taken as 0, so a negative one never reaches Extend.
    _noAds.Extend(std::chrono::days(std::max(0, product.TempNoAdsDays)));
    if (entry.Kind == ProductKind::SpecialOffer) {
        _offers.AddProductToSpecialOffersBoughtPrefs(entry.Id);
    }
    for (const int avatarId : product.AvatarIDs) {
        _avatars.Unlock(avatarId);
    }
    for (const int skinId : product.BoardSkinIDs) {
        _skins.AddUnlockedSkinId(skinId);
    }
}

} // namespace Chess::Shop
