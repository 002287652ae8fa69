#pragma once

#include "shop/store/chess_product.h"

namespace Chess {
class GameRemoteConfig;
}

namespace Chess::Shop {

/// Builds products from the catalog and the remote product data.
class ChessProductFactory {
public:
    explicit ChessProductFactory(GameRemoteConfig& remoteConfig) : _remoteConfig(remoteConfig) {}

    /// Reads the product data, once for the run.
    void Initialize();

    /// An id that the catalog or the data lacks is reported, and gives the unknown product.
    ChessProduct NewProduct(const QString& productId) const;

private:
    ChessProduct Build(const QString& productId) const;

    GameRemoteConfig& _remoteConfig;
    std::vector<ChessProduct> _productsData;
};

} // namespace Chess::Shop
