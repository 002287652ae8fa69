/*
 * Stands between the screens and the store client, and turns results, timeouts and purchase errors
 * into a plain bool. Constructing it registers the whole catalog together with the delivery
 * handler, so it has to exist before the connection that is to request these products.
 */
#include "shop/store/chess_purchaser.h"

#include "core/log/log.h"
#include "core/texts/localization_manager.h"
#include "platform/alert_dialog.h"
#include "shop/store/product_catalog.h"
#include "shop/store/purchase_delivery.h"

namespace Chess::Shop {

ChessPurchaser::ChessPurchaser(Purchaser& purchaser, PurchaseDelivery& delivery, AlertDialog& alerts,
                               LocalizationManager& texts, Clock& clock)
    : _purchaser(purchaser), _alerts(alerts), _texts(texts), _clock(clock) {
    QStringList ids;
    for (const TesseraProduct& product : ProductCatalog()) {
        ids << product.Id;
    }
    // The handler holds a reference to the delivery, which must therefore live as long as the
    // purchaser may call it.
    purchaser.RegisterProducts(
        ids, [&delivery](const StorePurchase& purchase) { return delivery.Credit(purchase); });
}

Task<bool> ChessPurchaser::ConnectAsync() {
    try {
        // Connect answers with an optional error, so an empty one becomes true here.
        co_return !co_await _clock.WithTimeout(_purchaser.Connect(), ConnectionTimeout);
    } catch (const TimeoutException&) {
        co_return false;
    }
}

Task<bool> ChessPurchaser::BuyProductAsync(QString productId, LogPrefix buyer) {
    try {
        co_return (co_await _purchaser.BuyProduct(productId)).IsSuccess();
    } catch (const std::exception& error) {
        Log::Error(Format("Purchase error = {0}", error.what()), buyer);
        co_return false;
    }
}

Task<bool> ChessPurchaser::BuyUnlessRestrictedAsync(QString productId, LogPrefix buyer) {
    if (_purchaser.ArePaymentsRestricted()) {
        _alerts.DisplayDialog(_texts.Localize("error_key"), _texts.Localize("iap_disabled"));
        // This function is no coroutine, so the refusal has to be wrapped in a finished task.
        return CompletedTask(false);
    }
    return BuyProductAsync(std::move(productId), std::move(buyer));
}

} // namespace Chess::Shop
