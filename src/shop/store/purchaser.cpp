/*
 * Drives the connection to the store, one purchase at a time, and the delivery of whatever the
 * store hands over. Connect shares one attempt among its callers, and on success the unfinished
 * purchases go through ProcessPurchase, the same path as new ones. BuyProduct leaves a completion
 * in _buyer, and AnswerBuyer resolves it when the store delivers or fails that product.
 * RegisterProducts has to come before Connect, because the connection takes the list of ids and a
 * delivery needs the handler.
 */
#include "shop/store/purchaser.h"

#include "core/log/log.h"
#include "platform/alert_dialog.h"
#include "platform/application_info.h"
#include "runtime/format.h"

namespace Chess::Shop {

Purchaser::Purchaser(AppStore& store, ApplicationInfo& application, AlertDialog& alerts, Clock& clock)
    : _store(store), _application(application), _alerts(alerts), _clock(clock) {
    Observe(store, &AppStore::Delivered,
            [this](const StorePurchase& purchase) { ProcessPurchase(purchase); });
    Observe(store, &AppStore::Failed, [this](const QString& productId, PurchaseFailureReason reason) {
        AnswerBuyer(productId, {reason});
    });
    Observe(store, &AppStore::PromotionalPurchaseIntercepted,
            [this] { _store.ContinuePromotionalPurchases(); });
}

void Purchaser::RegisterProducts(QStringList productIds, DeliveryHandler deliver) {
    _supportedProducts = std::move(productIds);
    _deliver = std::move(deliver);
}

Task<std::optional<InitializationFailureReason>> Purchaser::Connect() {
    // Only a disconnected client gets a fresh completion. Otherwise callers wait on the existing
    // one, so two screens that ask together start one attempt.
    if (_state == State::Disconnected) {
        _connection = {};
        Forget(Initialization());
    }
    return _connection.Wait(Lifetime());
}

Task<> Purchaser::Initialization() {
    _state = State::Connecting;
    std::optional<InitializationFailureReason> error;
    try {
        error = co_await _store.Connect(_supportedProducts);
    } catch (const std::exception& failure) {
        Log::Error(Format("The store's services could not be initialised: {0}", failure.what()), this);
        error = InitializationFailureReason::NoProductsAvailable;
    }
    // Set before OnInitialized, since GetProduct gives nothing unless the state is Connected, and
    // ProcessPurchase needs it to tell listeners about the product.
    _state = error ? State::Disconnected : State::Connected;
    if (!error) {
        OnInitialized();
    }
    // Answered last, so that whoever waits finds the unfinished purchases already processed or,
    // after a failure, a disconnected state from which Connect starts anew.
    _connection.TrySetResult(error);
}

void Purchaser::OnInitialized() {
    const std::vector<StoreProduct> products = _store.Products();
    for (const StoreProduct& product : products) {
        if (product.IsAvailableToPurchase) {
            _store.ShowPromotion(product.Id);
        }
    }
    const std::vector<StorePurchase> unfinished = _store.UnfinishedPurchases();
    Log::Info(Format("All bought products: {0} / {1}", unfinished.size(), products.size()), this);
    for (const StorePurchase& purchase : unfinished) {
        ProcessPurchase(purchase);
    }
}

Task<PurchaseResult> Purchaser::BuyProduct(QString productId) {
    using enum PurchaseFailureReason;
    if (!IsConnected()) {
        // The connection serves a later attempt; this one fails without waiting for it.
        Forget(Connect());
        co_return {PurchasingUnavailable};
    }
    if (_buyer || !IsAvailableToPurchase(productId)) {
        co_return {_buyer ? ExistingPurchasePending : ProductUnavailable};
    }
    // Kept as a local copy, because an answer that comes while InitiatePurchase runs makes
    // AnswerBuyer empty _buyer.
    const Completion<PurchaseResult> result = _buyer.emplace(productId).Result;
    try {
        _store.InitiatePurchase(productId);
    } catch (const std::exception&) {
        // Without this, the next purchase would be refused as ExistingPurchasePending.
        _buyer.reset();
        throw;
    }
    co_return co_await result.Wait(Lifetime());
}

void Purchaser::StartListenToPurchase(const QString& productId, PurchaseListener listener) {
    _purchasesListeners[productId] = std::move(listener);
}

// A purchase that isn't finished here is handed over again at the next connection.
void Purchaser::ProcessPurchase(const StorePurchase& purchase) {
    // Starts as a failure, so a delivery that is refused, or that has no handler, answers the
    // buyer with Unknown.
    PurchaseResult result{PurchaseFailureReason::Unknown};
    CallAndReport([&] {
        if (const auto found = _purchasesListeners.find(purchase.ProductId);
            found != _purchasesListeners.end()) {
            // Told through a copy: a listener that stops listening, or gives way to another, while it is told
            // would otherwise be destroyed as it runs.
            const PurchaseListener listener = found->second;
            listener(GetProduct(purchase.ProductId).value_or(StoreProduct{.Id = purchase.ProductId}), false);
        }
        if (_deliver && _deliver(purchase)) {
            // Set before finishing, because the player has been credited by now, whatever becomes
            // of FinishPurchase.
            result = {};
            _store.FinishPurchase(purchase.TransactionId);
        }
    });
    AnswerBuyer(purchase.ProductId, result);
}

void Purchaser::AnswerBuyer(const QString& productId, PurchaseResult result) {
    // A delivery of another product, such as one left unfinished earlier, doesn't answer the
    // waiting buyer.
    if (_buyer && _buyer->ProductId == productId) {
        // The slot is emptied before the answer, so a buyer that resumes and buys again at once
        // isn't refused.
        std::exchange(_buyer, std::nullopt)->Result.TrySetResult(result);
    }
}

std::optional<StoreProduct> Purchaser::GetProduct(const QString& productId) const {
    const std::vector<StoreProduct> products = _store.Products();
    const auto found = std::ranges::find(products, productId, &StoreProduct::Id);
    return IsConnected() && found != products.end() ? std::optional(*found) : std::nullopt;
}

bool Purchaser::IsAvailableToPurchase(const QString& productId) const {
    return GetProduct(productId).value_or(StoreProduct()).IsAvailableToPurchase;
}

bool Purchaser::IsApplePlatform() const {
    return _application.Target == Platform::Ios;
}

Task<> Purchaser::ForceConsumeProducts() {
    if (_application.Target != Platform::Android) {
        co_return;
    }
    QStringList tokens;
    for (const StorePurchase& purchase : _store.UnfinishedPurchases()) {
        tokens << purchase.Token;
    }
    QString outcome = "Success";
    try {
        // With no unfinished purchases there are no tokens, and Consume is called instead. Either
        // call gets ConsumeTimeout, 30 seconds.
        co_await _clock.WithTimeout(tokens.isEmpty() ? _store.Consume() : _store.ConsumeProducts(tokens),
                                    ConsumeTimeout);
    } catch (const TimeoutException&) {
        outcome = "Timeout";
    }
    _alerts.DisplayDialog("Products Consumption", outcome);
}

} // namespace Chess::Shop
