/*
 * Turns a shortage of gold or energy into a popup. Both entry points describe their packs and meet
 * in `Show`, which fills the bundle, chooses between the special offer and the currency offer, and
 * logs the appearance.
 */
#include "shop/currency_offer/out_of_currency_flow.h"

#include "core/analytics/user_activity.h"
#include "core/config/game_remote_config.h"
#include "shop/currency_offer/currency_offer_popup_view_model.h"
#include "shop/special_offer/special_offer_helper.h"
#include "shop/special_offer/special_offer_popup_view_model.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Shop {

void OutOfCurrencyFlow::UserNeedsGold(std::function<void()> onClose, bool shouldShowRvButton) {
    // The fields are set by position: first the pack on sale, then the one it is compared with.
    // Swapping the two strings would still compile.
    Show({"chess_gold_big_pack", "chess_gold_medium_pack", CurrencyType::MONEY}, std::move(onClose),
         shouldShowRvButton);
}

void OutOfCurrencyFlow::UserNeedsEnergy(std::function<void()> onClose, bool shouldShowRvButton) {
    Show({"chess_energy_big_pack", "chess_energy_medium_pack", CurrencyType::ENERGY}, std::move(onClose),
         shouldShowRvButton);
}

void OutOfCurrencyFlow::Show(CurrencyOfferData offer, std::function<void()> onClose,
                             bool shouldShowRvButton) {
    // Both values must lie in the bundle before the popup opens, since `OfferVideo::TakeOffer`
    // reads them from there.
    _bundle.Put(BundleKey::CurrencyOfferData, offer);
    _bundle.Put(BundleKey::IsCurrencyOfferRvButtonVisible, shouldShowRvButton);
    // With data, a second shortage gets a popup of its own, and so its caller's action runs too.
    _ui.ShowPopup(ShouldShowSpecialOfferPopup() ? SpecialOfferPopupViewModel::Tag
                                                : CurrencyOfferPopupViewModel::Tag,
                  offer, std::move(onClose));
    _activity.LogOutOfCurrencyPopupAppear();
}

bool OutOfCurrencyFlow::ShouldShowSpecialOfferPopup() {
    if (!_remoteConfig.IsSpecialOfferEnabled()) {
        return false;
    }
    // The update comes first, so that the answer below takes in what it changed.
    _offers.UpdateSpecialOffer();
    return _offers.IsSpecialOfferOnShow();
}

} // namespace Chess::Shop
