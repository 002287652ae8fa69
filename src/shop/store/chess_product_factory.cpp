/*
 * Turns a product id into a product by joining two sources: the catalog decides whether the id
 * exists and of what kind it is, and the remote rows supply the amounts. Initialize has to run
 * first, because until then there are no rows and only the pass can be built. Build throws for an
 * id it can't resolve, and NewProduct turns that into a logged error and a default product.
 */
#include "shop/store/chess_product_factory.h"

#include "shop/remote_json.h"
#include "shop/store/product_catalog.h"

namespace Chess::Shop {

static void from_json(const Json& json, ChessProduct& product) {
    ReadMember(json, "id", product.Id);
    ReadMember(json, "money", product.Currencies.Gold);
    ReadMember(json, "energy", product.Currencies.Energy);
    ReadMember(json, "avatar_ids", product.AvatarIDs);
    ReadMember(json, "board_skin_ids", product.BoardSkinIDs);
    ReadMember(json, "no_ads_days", product.TempNoAdsDays);
}

void ChessProductFactory::Initialize() {
    _productsData = ReadRemoteJson<std::vector<ChessProduct>>(_remoteConfig.GetChessProductsData);
}

ChessProduct ChessProductFactory::NewProduct(const QString& productId) const {
    try {
        return Build(productId);
    } catch (const std::out_of_range& error) {
        Log::Error("Exception in NewProduct (ChessProductFactory). ProductId: " + productId, this,
                   Log::Breadcrumb);
        Log::RecordException(error);
        return {};
    }
}

ChessProduct ChessProductFactory::Build(const QString& productId) const {
    const TesseraProduct* entry = FindInCatalog(productId);
    if (!entry) {
        throw std::out_of_range("The product is not in the catalog");
    }
    // The pass is built from its id alone, so this comes before the search, which would throw for
    // a pass without a row.
    if (entry->Kind == ProductKind::LiveOpsPass) {
        return {.Id = productId};
    }
    const auto data = std::ranges::find(_productsData, productId, &ChessProduct::Id);
    if (data == _productsData.end()) {
        throw std::out_of_range("The product has no data");
    }
    switch (entry->Kind) {
    // A pack keeps only its own currency and the days: a gold row with 500 gold, 20 energy and an
    // avatar gives just the 500 gold and the days.
    case ProductKind::GoldPack:
        return {productId, {.Gold = data->Currencies.Gold}, data->TempNoAdsDays};
    case ProductKind::EnergyPack:
        return {productId, {.Energy = data->Currencies.Energy}, data->TempNoAdsDays};
    default:
        return *data;
    }
}

} // namespace Chess::Shop
