#pragma once

#include "core/storage/storage_entry.h"
#include "platform/app_store.h"

namespace Chess {
class AvatarProvider;
}

namespace Chess::Accounts {
class Wallet;
}

namespace Chess::Game {
class SkinUnlockDataHandler;
}

namespace Chess::Shop {

class ChessProductFactory;
class ConsumablePurchaseStorage;
class NoAdsPeriod;
class Segmentation;
class SpecialOfferHelper;
struct TesseraProduct;

/// The one place that gives the player what they paid for, whichever screen is open by then.
class PurchaseDelivery : public QObject {
    Q_OBJECT

public:
    PurchaseDelivery(Storage& storage, ChessProductFactory& factory, ConsumablePurchaseStorage& bought,
                     Accounts::Wallet& wallet, NoAdsPeriod& noAds, AvatarProvider& avatars,
                     Game::SkinUnlockDataHandler& skins, SpecialOfferHelper& offers,
                     Segmentation& segmentation);

    /// Credits the reward and the extras, once however often the store hands the purchase over.
    /// False for a product that this version doesn't know.
    bool Credit(const StorePurchase& purchase);

signals:
    void OnProductCredited(const QString& productId);

private:
    void Grant(const TesseraProduct& entry);

    PreferenceStore& _preferences;
    ChessProductFactory& _factory;
    ConsumablePurchaseStorage& _bought;
    Accounts::Wallet& _wallet;
    NoAdsPeriod& _noAds;
    AvatarProvider& _avatars;
    Game::SkinUnlockDataHandler& _skins;
    SpecialOfferHelper& _offers;
    Segmentation& _segmentation;
    /// The last one of each product: the store sells none again until its purchase is finished.
    StorageEntry<OrderedMap<QString, QString>> _creditedTransactions;
};

} // namespace Chess::Shop
