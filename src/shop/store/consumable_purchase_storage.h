#pragma once

#include "core/storage/storage_entry.h"

#include <QObject>

namespace Chess::Shop {

/// Which products the player has ever bought. It keeps no copy, so it follows an import or a deletion.
class ConsumablePurchaseStorage : public QObject {
    Q_OBJECT

public:
    explicit ConsumablePurchaseStorage(Storage& storage)
        : _productIds(storage, "key_consumable_product_list", {}, Transfer::Yes) {}

    bool IsConsumableProductBought(const QString& productId) const {
        return std::ranges::count(_productIds.Value(), productId) > 0;
    }

    void Add(const QString& productId) {
        if (!IsConsumableProductBought(productId)) {
            _productIds.Update([&](auto& ids) { ids.push_back(productId); });
        }
        NotifyListeners();
    }

    /// For a list that was replaced underneath, as by an account import. An empty one tells nobody.
    void NotifyListeners() {
        if (!_productIds.Value().empty()) {
            emit OnConsumablePurchaseStorageUpdated();
        }
    }

signals:
    void OnConsumablePurchaseStorageUpdated();

private:
    StorageEntry<std::vector<QString>> _productIds;
};

} // namespace Chess::Shop
