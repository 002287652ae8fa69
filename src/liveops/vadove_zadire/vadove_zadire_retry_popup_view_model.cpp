/*
 * Answers a lost game either by charging the replay fee and forgiving the loss, or by recording
 * the refusal. Both answers first take the request out of the member, so a repeated tap finds
 * nothing to act on.
 */
#include "liveops/vadove_zadire/vadove_zadire_retry_popup_view_model.h"

#include "account/wallet/out_of_currency_offer.h"
#include "account/wallet/wallet.h"
#include "core/analytics/user_activity.h"
#include "liveops/vadove_zadire/vadove_zadire_tournament.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::LiveOps {

using Accounts::Fee::VadoveZadireReplay;

VadoveZadireRetryPopupViewState VadoveZadireRetryPopupViewModel::InitState(const HandOver& data) {
    _request = data.As<Request>();
    return {_wallet.AmountOf(VadoveZadireReplay).Gold};
}

void VadoveZadireRetryPopupViewModel::RequestPlayAgain() {
    const Request request = std::exchange(_request, {});
    if (!request.Tournament) {
        return;
    }
    if (!_wallet.IsAffordable(VadoveZadireReplay)) {
        // The member is empty by now, so the callback carries its own copy and reopens the popup
        // with it; InitState then restores the request.
        return _offer.UserNeedsGold([this, request] { _ui.ShowPopup(Tag, request); }, true);
    }
    _preferences.WriteTogether([&] {
        _wallet.New(VadoveZadireReplay).Commit();
        request.Tournament->Retry();
    });
    _activity.VadoveZadireRetry();
    _ui.ClosePopup(Tag);
    // Called on the local copy, which doesn't depend on what closing does to the member.
    request.OnPlayAgain();
}

void VadoveZadireRetryPopupViewModel::RequestClose() {
    if (const auto tournament = std::exchange(_request, {}).Tournament) {
        tournament->RejectRetry();
        _ui.ClosePopup(Tag);
    }
}

} // namespace Chess::LiveOps
