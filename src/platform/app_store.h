#pragma once

#include "runtime/task.h"

#include <QObject>

namespace Chess {

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

struct StoreProduct {
    QString Id;
    bool IsAvailableToPurchase = false;
    QString LocalizedPriceString;
    double LocalizedPrice = 0;
};

/// A purchase that is paid for. The store hands it over again and again until it is finished.
struct StorePurchase {
    QString ProductId;
    QString TransactionId;
    /// Proves the payment, and so is never logged.
    QString Token;
};

/// Sells consumable products for real money, and answers on the main thread.
class AppStore : public QObject {
    Q_OBJECT

public:
    /// None means success. Raises if the platform's services can't be started.
    virtual Task<std::optional<InitializationFailureReason>> Connect(QStringList productIds) = 0;
    /// Empty until connected.
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual std::vector<StorePurchase> UnfinishedPurchases() const = 0;

    /// Answered by `Delivered` or `Failed`. A purchase that failed as pending may still be delivered later.
    virtual void InitiatePurchase(const QString& productId) = 0;
    virtual void FinishPurchase(const QString& transactionId) = 0;

    // Only on iOS.
    virtual bool CanMakePayments() const { return true; }
    virtual void ShowPromotion(const QString& /*productId*/) {}
    virtual void ContinuePromotionalPurchases() {}

    // Only on Android: these drop unfinished purchases, all of them or those with the given tokens.
    virtual Task<> Consume() = 0;
    virtual Task<> ConsumeProducts(QStringList tokens) = 0;

signals:
    void Delivered(const Chess::StorePurchase& purchase);
    void Failed(const QString& productId, Chess::PurchaseFailureReason reason);
    /// The player has begun a purchase on the store's own page.
    void PromotionalPurchaseIntercepted();
};

} // namespace Chess
