/*
 * Runs the buttons for paid help in a game, the hint and the undo. The base class derives the
 * button's state from the free-actions flag and the gold balance, and a click goes through
 * HandleClick, which pays if needed and then raises the action. The two subclasses supply the fee,
 * the price and the purchase report. The last payment is kept so that a failed hint can be
 * refunded.
 */
#include "game/controls/actions_controller.h"

#include "account/wallet/out_of_currency_offer.h"
#include "account/wallet/wallet.h"
#include "core/analytics/user_activity.h"
#include "core/audio/audio_controller.h"
#include "core/config/game_remote_config.h"
#include "core/log/log.h"

namespace Chess::Game {

using namespace Accounts;
using enum ActionsState;

ActionsController::ActionsController(ChessGame& game, const DefinedTransaction& fee,
                                     PaidActionServices& services)
    : _game(game), _services(services), _fee(fee) {
    connect(&services.Wallet, &Wallet::OnBalanceChanged, this, &ActionsController::UpdateState);
    connect(&services.Wallet, &Wallet::OnBalanceReplaced, this, &ActionsController::UpdateState);
    connect(&game, &ChessGame::OnStateChangedAction, this, &ActionsController::OnGameStateChanged);
}

bool ActionsController::IsHintUnavailable() const {
    return !_services.Wallet.Balance().HasGold(GetCost());
}

void ActionsController::UpdateState() {
    _cost = GetCost();
    // Free actions take precedence, so the balance matters only without them.
    SetState(_isFreeActionsEnabled ? Free : IsHintUnavailable() ? NoMore : Limited);
}

void ActionsController::TryForFree() {
    _wasTried = false;
    SetState(ActionsState::TryForFree);
}

void ActionsController::OnGameStateChanged() {
    // An unused trial outlasts changes of the game's state; once it is used, the next change
    // brings back the usual state.
    if (_state == ActionsState::TryForFree && !_wasTried) {
        emit changed();
    } else {
        UpdateState();
    }
}

void ActionsController::OnClick() {
    CallAndReport([this] { HandleClick(); });
}

void ActionsController::HandleClick() {
    if (!IsUsable()) {
        return;
    }
    // Forgets the previous payment, so a refund after a free or trial action can't roll back an
    // older one.
    _payment.reset();
    if (_state == NoMore) {
        _services.Offer.UserNeedsGold({}, true);
    } else if (_state == ActionsState::TryForFree) {
        _wasTried = true;
        // The trial skips PayForAction, so no gold is taken.
        RaiseControllerAction();
    } else if (_state == Free || (_state == Limited && PayForAction())) {
        RaiseControllerAction();
        // An action that is over already, such as a search that failed at once, has nothing to wait for.
        if (!IsInteractable()) {
            SetState(WaitingForMove);
        }
    }
}

bool ActionsController::PayForAction() {
    try {
        // The balance is checked again here: a shortage is logged and reported as false, before
        // any sound or purchase report.
        _payment = _services.Wallet.New(_fee);
    } catch (const WalletInsufficientFundsException& shortage) {
        Log::Error(shortage.ToString(), this);
        return false;
    }
    _payment->Commit();
    ReportPurchase();
    emit paid();
    _services.Sounds.PlaySound(AudioClipKey::COIN);
    return true;
}

void ActionsController::Refund() {
    // There is no payment after a free or trial action, and then nothing is given back.
    if (_payment) {
        _payment->Rollback();
    }
}

void ActionsController::SetState(ActionsState state) {
    _state = state;
    // No state shows the badge; running out of gold readies its plus sign.
    if (state == NoMore) {
        _badge.ShowPlusSign();
    }
    _badge.SetVisibility(false);
    _badge.SetInteractable(IsUsable());
    emit changed();
}

HintController::HintController(ChessGame& game, PaidActionServices& services)
    : ActionsController(game, Fee::CpuHint, services) {
    connect(&game, &ChessGame::OnHintFailed, this, [this] { Refund(); });
    // Called here and not in the base constructor, where the call to GetCost couldn't reach this
    // class's override yet.
    UpdateState();
}

int HintController::GetCost() const {
    return _services.RemoteConfig.GetHintPrice();
}

void HintController::ReportPurchase() {
    _services.Activity.BuyHint();
}

UndoController::UndoController(ChessGame& game, PaidActionServices& services)
    : ActionsController(game, Fee::CpuUndo, services) {
    UpdateState();
}

int UndoController::GetCost() const {
    return _services.RemoteConfig.GetUndoPrice();
}

void UndoController::ReportPurchase() {
    _services.Activity.BuyUndo();
}

} // namespace Chess::Game
