#pragma once

#include "platform/app_store.h"
#include "runtime/clock.h"

#include <map>

namespace Chess {
class AlertDialog;
struct ApplicationInfo;
} // namespace Chess

namespace Chess::Shop {

struct PurchaseResult {
    std::optional<PurchaseFailureReason> Error;

    bool IsSuccess() const { return !Error; }
};

/// The one client of the store. It knows nothing of rewards; screens use `ChessPurchaser`. Each call answers
/// through its own task, so no callback is kept for it, and none needs removing when the store goes.
class Purchaser : public LifetimeOwner {
public:
    /// Gives the player what they paid for, and answers whether the purchase may now be finished.
    using DeliveryHandler = std::function<bool(const StorePurchase&)>;
    /// Told of each purchase of one product that the store hands over, before its delivery. The flag is
    /// always false.
    using PurchaseListener = std::function<void(const StoreProduct&, bool)>;

    static constexpr Duration ConsumeTimeout = 30s;

    Purchaser(AppStore& store, ApplicationInfo& application, AlertDialog& alerts, Clock& clock);

    /// Counts from the next connection.
    void RegisterProducts(QStringList productIds, DeliveryHandler deliver);

    /// Purchases left unfinished are delivered as soon as it succeeds. None means success.
    Task<std::optional<InitializationFailureReason>> Connect();
    bool IsConnected() const { return _state == State::Connected; }

    /// Always answers, and on success after the delivery. It fails while another purchase is under way, and
    /// while the store is disconnected, which starts a connection.
    Task<PurchaseResult> BuyProduct(QString productId);

    /// Replaces the product's listener. None is registered by the game itself; they are there for features.
    void StartListenToPurchase(const QString& productId, PurchaseListener listener);
    void StopListenToPurchase(const QString& productId) { _purchasesListeners.erase(productId); }

    /// None until connected.
    std::optional<StoreProduct> GetProduct(const QString& productId) const;
    bool IsAvailableToPurchase(const QString& productId) const;
    bool IsApplePlatform() const;
    bool ArePaymentsRestricted() const { return IsApplePlatform() && !_store.CanMakePayments(); }

    /// For developers, on Android: drops all unfinished purchases, and says in an alert how that went.
    Task<> ForceConsumeProducts();

private:
    enum class State { Disconnected, Connecting, Connected };

    struct Buyer {
        QString ProductId;
        Completion<PurchaseResult> Result;
    };

    Task<> Initialization();
    void OnInitialized();
    void ProcessPurchase(const StorePurchase& purchase);
    void AnswerBuyer(const QString& productId, PurchaseResult result);

    AppStore& _store;
    const ApplicationInfo& _application;
    AlertDialog& _alerts;
    Clock& _clock;
    State _state = State::Disconnected;
    QStringList _supportedProducts;
    DeliveryHandler _deliver;
    Completion<std::optional<InitializationFailureReason>> _connection;
    std::optional<Buyer> _buyer;
    std::map<QString, PurchaseListener> _purchasesListeners;
};

} // namespace Chess::Shop
