#pragma once

#include "core/log/log.h"
#include "shop/store/purchaser.h"

namespace Chess {
class LocalizationManager;
}

namespace Chess::Shop {

class PurchaseDelivery;

/// How the game connects to the store, and how screens sell. A screen credits nothing itself: by the time it
/// hears of a success, `PurchaseDelivery` has.
class ChessPurchaser : public LifetimeOwner {
public:
    static constexpr Duration ConnectionTimeout = 5s;

    ChessPurchaser(Purchaser& purchaser, PurchaseDelivery& delivery, AlertDialog& alerts,
                   LocalizationManager& texts, Clock& clock);

    /// False if it fails or takes too long. A slow connection goes on, and still delivers what it finds.
    Task<bool> ConnectAsync();

    /// Whether the product was bought and credited. An error is logged as the selling screen's, `buyer`.
    Task<bool> BuyProductAsync(QString productId, LogPrefix buyer);
    /// The same, but if the device allows no payments it says so instead.
    Task<bool> BuyUnlessRestrictedAsync(QString productId, LogPrefix buyer);

    /// None until the store is connected.
    std::optional<StoreProduct> GetProduct(const QString& productId) const {
        return _purchaser.GetProduct(productId);
    }

private:
    Purchaser& _purchaser;
    AlertDialog& _alerts;
    LocalizationManager& _texts;
    Clock& _clock;
};

} // namespace Chess::Shop
