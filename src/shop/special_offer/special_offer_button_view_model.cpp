/*
 * Keeps the menu's chest in step with the current special offer. `_shown` points at the offer on
 * display and is null while the button is hidden, so it decides whether a resume restarts the
 * countdown and whether a tap does anything. `Open` plays the opening once for each time an offer
 * is put on show, then shows the popup.
 */
#include "shop/special_offer/special_offer_button_view_model.h"

#include "platform/application_events.h"
#include "shop/special_offer/special_offer_data.h"
#include "shop/special_offer/special_offer_helper.h"
#include "shop/special_offer/special_offer_popup_view_model.h"
#include "shop/store/purchase_delivery.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Shop {

void SpecialOfferButtonViewModel::Init(const HandOver&) {
    Observe(_timer, &TextTimer::OnTimer, [this] { Hide(); });
    Observe(_timer, &TextTimer::OnTextChanged,
            [this](const QString& text) { Update([&](auto& state) { state.TimeLeft = text; }); });
    Observe(_delivery, &PurchaseDelivery::OnProductCredited, [this] { RequestUpdateSpecialOfferButton(); });
    // The offer ends at a fixed moment, so after a pause the countdown is set again from the
    // clock.
    Observe(_application, &ApplicationEvents::PauseChanged, [this](bool isPaused) {
        if (!isPaused && _shown) {
            StartTimer();
        }
    });
    _offers.UpdateSpecialOffer();
    RequestUpdateSpecialOfferButton();
}

void SpecialOfferButtonViewModel::Clear() {
    _shown = nullptr;
    _timer.StopTimer();
    // When cleared during the opening, the blocker is still up, and `Open` may not get to close
    // it.
    if (State().Motion == ChestMotion::Opening) {
        _ui.ClosePanel(InputBlockerTag);
    }
}

void SpecialOfferButtonViewModel::RequestUpdateSpecialOfferButton() {
    if (!_offers.IsSpecialOfferAvailable()) {
        Hide();
        return;
    }
    const SpecialOfferData& offer = ProvideSpecialOfferData(_offers.GetCurrentValidSpecialOfferId());
    // Offers live in a constant table, so equal addresses mean the same offer. Resetting the state
    // for the same one would close a chest that was already opened.
    if (std::exchange(_shown, &offer) != &offer) {
        SetState({true, offer.Picture("closed"), offer.Picture("open")});
        StartTimer();
    }
}

void SpecialOfferButtonViewModel::StartTimer() {
    const int seconds = _offers.GetSecondsToEndSpecialOffer();
    // Fractions are dropped, so an offer with half a second left gives 0 and is hidden already.
    if (seconds < 1) {
        Hide();
        return;
    }
    Update([&](auto& state) {
        state.TimeLeft = FormatTimerText(seconds, /*showSeconds=*/true, /*twoFieldTimer=*/false);
    });
    _timer.Setup(seconds, /*decreasing=*/true, /*showSeconds=*/true, /*twoFieldTimer=*/false);
    _timer.StartTimer();
}

void SpecialOfferButtonViewModel::Hide() {
    _shown = nullptr;
    _timer.StopTimer();
    Update([](auto& state) { state.IsButtonVisible = false; });
}

Task<> SpecialOfferButtonViewModel::Open() {
    if (!_shown || State().Motion == ChestMotion::Opening) {
        co_return;
    }
    if (State().Motion == ChestMotion::Idle) {
        // Taken before the wait, because `Hide` can set `_shown` to null meanwhile; the table
        // entry itself stays valid.
        const SpecialOfferData& offer = *_shown;
        _ui.ShowPanel(InputBlockerTag);
        Update([](auto& state) { state.Motion = ChestMotion::Opening; });
        co_await _clock.Delay(offer.ButtonClickCompleteDelay, Lifetime());
        _ui.ClosePanel(InputBlockerTag);
        Update([&](auto& state) {
            state.Motion = offer.HasIdleAfterChestOpened ? ChestMotion::IdleOpen : ChestMotion::Still;
        });
    }
    _bundle.Put(BundleKey::CurrencyOfferData, CurrencyOfferData());
    _ui.ShowPopup(SpecialOfferPopupViewModel::Tag);
}

} // namespace Chess::Shop
