/*
 * Simulates an app store with fixed prices and purchases kept in the data folder. After Connect
 * has listed the products, InitiatePurchase offers one, Reply takes the player's answer, and Pay
 * records the purchase, waits and emits Delivered. A purchase stays in the unfinished list, which
 * Save writes out, until FinishPurchase, Consume or ConsumeProducts removes it. The offered
 * product and the processing flag admit one purchase sheet at a time.
 */
#include "platform/sandbox/sandbox_store.h"

#include "runtime/format.h"
#include "runtime/json.h"

#include <QUuid>

namespace Chess {
namespace {

constexpr auto FileName = "sandbox_store.json";

const std::map<QString, double> Prices{
    {"chess_product_list_1", 1.99},     {"chess_product_list_2", 3.99},
    {"chess_product_list_3", 5.99},     {"chess_product_list_4", 8.99},
    {"chess_gold_small_pack", 1.99},    {"chess_gold_medium_pack", 2.99},
    {"chess_gold_big_pack", 5.99},      {"chess_gold_huge_pack", 9.99},
    {"chess_gold_giant_pack", 17.99},   {"chess_gold_monster_pack", 29.99},
    {"chess_energy_small_pack", 1.99},  {"chess_energy_medium_pack", 2.99},
    {"chess_energy_big_pack", 5.99},    {"chess_energy_huge_pack", 7.99},
    {"chess_energy_giant_pack", 14.99}, {"chess_energy_monster_pack", 29.99},
    {"chess_liveops_pass", 3.99},       {"chess_special_offer_1", 2.99},
    {"chess_special_offer_2", 2.99},    {"chess_special_offer_3", 2.99},
    {"chess_special_offer_4", 2.99},    {"chess_special_offer_5", 2.99},
    {"chess_special_offer_6", 2.99},    {"chess_special_offer_7", 2.99},
    {"chess_special_offer_8", 2.99},    {"chess_special_offer_9", 4.99},
    {"chess_special_offer_10", 4.99},   {"chess_special_offer_11", 8.99},
    {"chess_special_offer_12", 4.99},   {"chess_special_offer_13", 4.99},
};

QString NewId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

std::vector<StorePurchase> ReadPurchases(const DataFolder& folder) {
    const std::optional<QByteArray> file = folder.Read(FileName);
    if (!file) {
        return {};
    }
    std::vector<StorePurchase> purchases;
    // A missing or mistyped field raises, so a single bad entry drops the whole list and is
    // reported as damage. A missing file, by contrast, is just an empty list.
    try {
        const std::optional<Json> list = TryParseJson(*file);
        if (!list || !list->is_array()) {
            throw std::invalid_argument("not a JSON list");
        }
        for (const Json& entry : *list) {
            purchases.push_back({entry.at("product").get<QString>(), entry.at("transaction").get<QString>(),
                                 entry.at("token").get<QString>()});
        }
    } catch (const std::exception& error) {
        folder.ReportDamaged(FileName, error.what());
        return {};
    }
    return purchases;
}

} // namespace

SandboxStore::SandboxStore(DataFolder& folder, Clock& clock)
    : _folder(folder), _clock(clock), _unfinished(ReadPurchases(folder)) {}

Task<std::optional<InitializationFailureReason>> SandboxStore::Connect(QStringList productIds) {
    if (ConnectionTime > Duration::zero()) {
        co_await _clock.Delay(ConnectionTime, Lifetime());
    }
    // Cleared before the failure check: after a failed connection InitiatePurchase finds no
    // product and answers ProductUnavailable. A second Connect doesn't list products twice.
    _products.clear();
    if (ConnectionFailure) {
        co_return std::optional(*ConnectionFailure);
    }
    for (const QString& id : productIds) {
        // An id outside the price table is still listed, but with nothing else filled in. A price
        // of 1.99 becomes "$1.99".
        const auto price = Prices.find(id);
        _products.push_back(price == Prices.end()
                                ? StoreProduct{id}
                                : StoreProduct{id, true, Format("${:.2f}", price->second), price->second});
    }
    co_return std::nullopt;
}

void SandboxStore::InitiatePurchase(const QString& productId) {
    const auto product = std::ranges::find(_products, productId, &StoreProduct::Id);
    if (product == _products.end() || !product->IsAvailableToPurchase) {
        emit Failed(productId, PurchaseFailureReason::ProductUnavailable);
    } else if (_offered || std::ranges::count(_unfinished, productId, &StorePurchase::ProductId) > 0) {
        // Also the answer when an earlier purchase of the same product is still unfinished, even
        // with no sheet open.
        emit Failed(productId, PurchaseFailureReason::ExistingPurchasePending);
    } else {
        _offered = *product;
        emit changed();
    }
}

void SandboxStore::FinishPurchase(const QString& transactionId) {
    std::erase_if(_unfinished, [&](const auto& purchase) { return purchase.TransactionId == transactionId; });
    Save();
}

Task<> SandboxStore::Consume() {
    _unfinished.clear();
    Save();
    co_return;
}

Task<> SandboxStore::ConsumeProducts(QStringList tokens) {
    std::erase_if(_unfinished, [&](const auto& purchase) { return tokens.contains(purchase.Token); });
    Save();
    co_return;
}

void SandboxStore::Reply(Answer answer) {
    // A second answer during processing would start another payment for the same offer.
    if (!_offered || _isProcessing) {
        return;
    }
    // Copied, because CloseSheet resets the offer before Failed is emitted.
    const QString productId = _offered->Id;
    if (answer == Answer::Pay || answer == Answer::PayLate) {
        Forget(Pay(productId, answer == Answer::PayLate));
        return;
    }
    CloseSheet();
    emit Failed(productId, answer == Answer::Cancel ? PurchaseFailureReason::UserCancelled
                                                    : PurchaseFailureReason::PaymentDeclined);
}

Task<> SandboxStore::Pay(QString productId, bool isLate) {
    // Two separate ids: FinishPurchase looks for the transaction, ConsumeProducts for the token.
    const StorePurchase purchase{productId, NewId(), NewId()};
    // Recorded and saved before the wait, so a purchase cut short by the end of the game can be
    // read back at the next start.
    _unfinished.push_back(purchase);
    CallAndReport([this] { Save(); });
    _isProcessing = true;
    emit changed();

    co_await _clock.Delay(DeliveryTime, Lifetime());
    CloseSheet();
    if (isLate) {
        // A late payment first fails as pending, with the sheet already closed, and is delivered
        // after a further delay.
        emit Failed(productId, PurchaseFailureReason::ExistingPurchasePending);
        co_await _clock.Delay(LateDeliveryTime, Lifetime());
    }
    // The list may have changed during the waits; a purchase finished or consumed by then isn't
    // delivered.
    if (std::ranges::count(_unfinished, purchase.TransactionId, &StorePurchase::TransactionId) > 0) {
        emit Delivered(purchase);
    }
}

void SandboxStore::CloseSheet() {
    _offered.reset();
    _isProcessing = false;
    emit changed();
}

void SandboxStore::Save() const {
    // An empty list must be saved as [], since ReadPurchases rejects null. The field names below
    // must match the ones it reads.
    Json list = Json::array();
    for (const StorePurchase& purchase : _unfinished) {
        list.push_back({{"product", purchase.ProductId},
                        {"transaction", purchase.TransactionId},
                        {"token", purchase.Token}});
    }
    _folder.Write(FileName, ToText(list).toUtf8());
}

} // namespace Chess
