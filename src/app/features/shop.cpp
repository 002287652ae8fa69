/*
 * Wires in everything to do with money: sandboxed platform services, consent, ads, segmentation,
 * the store and the way from the profile to the shop. Services are registered during wiring and
 * looked up later, inside steps or signal handlers. Several steps also connect signals, so that an
 * imported account or a new online connection updates what start-up has prepared.
 */
#include "app/features/features.h"

#include "account/profile/profile_view_model.h"
#include "account/signed_in/account.h"
#include "app/sandbox/sandbox_view_model.h"
#include "game/module.h"
#include "online/service/service.h"
#include "platform/sandbox/module.h"
#include "shop/ads/advertisement.h"
#include "shop/consent/consent_handler.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "shop/module.h"
#include "shop/rate_app/rate_app.h"
#include "shop/segmentation/segmentation.h"
#include "shop/shop_screen/shop_popup.h"
#include "shop/store/chess_product_factory.h"
#include "shop/store/chess_purchaser.h"
#include "shop/store/consumable_purchase_storage.h"
#include "ui/framework/popups/ui_manager.h"
#include "ui/framework/view/view_catalog.h"

namespace Chess {
namespace {

using namespace Shop;

// The sandbox panel is shown in the Window step, but its view names join FirstViews already during
// wiring.
void WireSandboxes(Services& services, StartUpSteps& steps) {
    RegisterSandboxes(services);
    AddView<SandboxViewModel>(services);
    steps.Add(StartUpStep::Window, [&] { services.Get<UIManager>().ShowPanel("SandboxView"); });
    steps.FirstViews << "SandboxView" << "SandboxConsent";
}

// Consent, segmentation, ads and rating each get their own step, so their order follows from the
// steps and not from the lines here.
void WireAdsAndPanels(Services& services, StartUpSteps& steps) {
    RegisterAdsAndPanels(services);

    steps.Add(StartUpStep::Consent, [&](std::stop_token token) {
        return services.Get<ConsentHandler>().TryShowConsentFormAsync(token);
    });
    steps.Add(StartUpStep::Segmentation, [&] {
        auto& segmentation = services.Get<Segmentation>();
        segmentation.Initialize();
        // Importing an account configures segmentation anew, since the player's data may have
        // changed.
        QObject::connect(&services.Get<Accounts::Account>(), &Accounts::Account::OnAccountImported,
                         [&] { segmentation.Configure(); });
    });
    steps.Add(StartUpStep::Advertisement, [&] {
        auto& ads = services.Get<Advertisement>();
        ads.Initialize();
        // Ads are loaded each time the online service connects. The connection has no receiver
        // object to end it, so the handler carries a copy of the ads' stop token and checks it
        // before touching the reference, which may dangle once the ads are gone.
        QObject::connect(&services.Get<Online::Service>(), &Online::Service::OnConnected,
                         [&ads, alive = ads.Lifetime()] {
                             if (!alive.stop_requested()) {
                                 ads.LoadAds();
                             }
                         });
    });
    steps.Add(StartUpStep::RateApp, [&] { services.Get<RateApp>().Init(); });
    // Loading and showing are separate steps, so other work can come between them.
    steps.Add(StartUpStep::LoadAppOpenAd, [&] { return services.Get<Advertisement>().LoadAppOpenAdAsync(); });
    steps.Add(StartUpStep::ShowAppOpenAd, [&] { return services.Get<Advertisement>().ShowAppOpenAdAsync(); });
}

void WireStore(Services& services, StartUpSteps& steps) {
    RegisterStore(services);
    Game::RegisterPaidActions(services);

    steps.Add(StartUpStep::Products, [&] { services.Get<ChessProductFactory>().Initialize(); });
    steps.Add(StartUpStep::Catalogues, [&] {
        auto& bought = services.Get<ConsumablePurchaseStorage>();
        // Listeners hear of stored purchases once now, and again after each account import. With
        // `bought` as the receiver, Qt drops the connection when the storage is destroyed.
        bought.NotifyListeners();
        QObject::connect(&services.Get<Accounts::Account>(), &Accounts::Account::OnAccountImported, &bought,
                         &ConsumablePurchaseStorage::NotifyListeners);
    });
    steps.Add(StartUpStep::ConnectStore, [&] { return services.Get<ChessPurchaser>().ConnectAsync(); });
}

/// The profile lies below the shop, so the app carries a tap on its currency headers over.
void WireProfileShop(Services& services, StartUpSteps& steps) {
    // A tap travels in two hops: the currency panel's signal calls the profile, and the profile's
    // own signal opens the shop. The popup is looked up only when that second signal arrives.
    steps.Add(StartUpStep::Window, [&] {
        auto& profile = services.Get<Accounts::ProfileViewModel>();
        QObject::connect(&services.Get<CurrencyPanelViewModel>(), &CurrencyPanelViewModel::OnShopTabRequested,
                         &profile, &Accounts::ProfileViewModel::RequestOpenShop);
        QObject::connect(&profile, &Accounts::ProfileViewModel::OnOpenShop,
                         [&] { services.Get<ShopPopup>().Open(); });
    });
}

} // namespace

void WireShop(Services& services, StartUpSteps& steps) {
    WireSandboxes(services, steps);
    WireAdsAndPanels(services, steps);
    WireStore(services, steps);
    WireProfileShop(services, steps);
}

} // namespace Chess
