/*
 * Shows a final position, points and prizes, and pays the prizes out on a claim. InitState keeps
 * the handed request in _request, and Claim later pays from that copy. IsButtonsInteractable
 * doubles as the lock: while a claim runs, a second claim and a dismissal are both ignored.
 * ShowPersonalRewardsDialog wraps the whole visit for the opener.
 */
#include "tournaments/arena/prizes/arena_personal_rewards_dialog_view_model.h"

#include "account/current_error.h"
#include "core/log/log.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "tournaments/arena/model/arena_payments.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Arena {

namespace {

/// For display only: before the claim, and while the coins fly after it.
constexpr Duration ClaimRewardsDelay = 1s;
constexpr auto CurrencyPanel = Shop::CurrencyPanelViewModel::Tag;

} // namespace

ArenaPersonalRewardsDialogViewState ArenaPersonalRewardsDialogViewModel::InitState(const HandOver& data) {
    _request = data.Or(Request());
    if (!_request.Tournament) {
        throw std::invalid_argument("Missing tournament, forget to pass it?");
    }
    constexpr int NotSpecified = ArenaPersonalRewards::NotSpecifiedValue;
    const auto [position, points] = _request.PersonalRewards.RankingResults;
    // Position 12 reads "#12". An unspecified value gets its own text, so the marker number never
    // reaches the player.
    return {.PositionText = position == NotSpecified ? QString("# - ") : '#' + QString::number(position),
            .PointsText = points == NotSpecified ? QString(" 0 ") : QString::number(points),
            .ArenaRewards = _mapper.CreateRewardViewStateList(_request.PersonalRewards.Rewards)};
}

void ArenaPersonalRewardsDialogViewModel::Init(const HandOver&) {
    // The panel stays hidden until the payment is confirmed.
    _ui.ClosePanel(CurrencyPanel);
    Observe(_payments, &ArenaPayments::OnClaimConfirmed, [this] { _ui.ShowPanel(CurrencyPanel); });
}

void ArenaPersonalRewardsDialogViewModel::RequestDismiss() {
    if (State().IsButtonsInteractable) {
        _ui.ClosePopup(Tag);
    }
}

Task<> ArenaPersonalRewardsDialogViewModel::Claim() {
    if (!State().IsButtonsInteractable) {
        co_return;
    }
    // Locks before the first wait, so a second click during the delay stops at the check above.
    SetClaiming(true);
    try {
        co_await _clock.Delay(ClaimRewardsDelay, Lifetime());
        co_await _payments.Claim(_request.Tournament, _request.PersonalRewards.Rewards);
        co_await _clock.Delay(ClaimRewardsDelay, Lifetime());
        _ui.ClosePopup(Tag);
    } catch (const std::exception&) {
        Log::RecordException(Accounts::CurrentError());
        // The dialog stays open after a failure, and unlocking lets the player claim again or
        // dismiss.
        SetClaiming(false);
    }
}

void ArenaPersonalRewardsDialogViewModel::SetClaiming(bool isClaiming) {
    Update([&](auto& state) {
        state.IsButtonsInteractable = !isClaiming;
        state.IsClaimButtonLoadingVisible = isClaiming;
    });
}

Task<> ShowPersonalRewardsDialog(UIManager& ui, ArenaPersonalRewardsDialogViewModel::Request request) {
    co_await ui.ShowPopupAndWait(ArenaPersonalRewardsDialogViewModel::Tag, std::move(request));
    // Needed for a dismissal without a claim, where no confirmation has brought the panel back.
    ui.ShowPanel(CurrencyPanel);
}

} // namespace Chess::Arena
