#pragma once

#include "platform/app_store.h"
#include "platform/data_folder.h"
#include "runtime/clock.h"

namespace Chess {

/// A store that takes no money: the player says how each payment goes. Unfinished purchases are kept in the
/// data folder.
class SandboxStore : public AppStore, public LifetimeOwner {
    Q_OBJECT

public:
    enum class Answer { Pay, PayLate, Decline, Cancel };

    static constexpr Duration DeliveryTime = 600ms;
    static constexpr Duration LateDeliveryTime = 30s;

    SandboxStore(DataFolder& folder, Clock& clock);

    // How the store behaves.
    Duration ConnectionTime{};
    std::optional<InitializationFailureReason> ConnectionFailure;
    bool ArePaymentsAllowed = true;

    Task<std::optional<InitializationFailureReason>> Connect(QStringList productIds) override;
    std::vector<StoreProduct> Products() const override { return _products; }
    std::vector<StorePurchase> UnfinishedPurchases() const override { return _unfinished; }
    void InitiatePurchase(const QString& productId) override;
    void FinishPurchase(const QString& transactionId) override;
    bool CanMakePayments() const override { return ArePaymentsAllowed; }
    Task<> Consume() override;
    Task<> ConsumeProducts(QStringList tokens) override;

    /// The product on the payment sheet.
    const std::optional<StoreProduct>& Offered() const { return _offered; }
    bool IsProcessing() const { return _isProcessing; }
    void Reply(Answer answer);

signals:
    void changed();

private:
    Task<> Pay(QString productId, bool isLate);
    void CloseSheet();
    void Save() const;

    DataFolder& _folder;
    Clock& _clock;
    std::vector<StoreProduct> _products;
    std::vector<StorePurchase> _unfinished;
    std::optional<StoreProduct> _offered;
    bool _isProcessing = false;
};

} // namespace Chess
