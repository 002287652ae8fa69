#pragma once

#include "account/wallet/transaction.h"
#include "game/controls/hint_badge.h"
#include "game/model/chess_game.h"

namespace Chess {
class UserActivity;
}

namespace Chess::Accounts {
class IOutOfCurrencyOffer;
class Wallet;
struct DefinedTransaction;
} // namespace Chess::Accounts

namespace Chess::Game {

/// What the paid buttons need besides their game.
struct PaidActionServices {
    Accounts::Wallet& Wallet;
    Accounts::IOutOfCurrencyOffer& Offer;
    GameRemoteConfig& RemoteConfig;
    UserActivity& Activity;
    AudioController& Sounds;
};

enum class ActionsState {
    Unknown,
    Free,
    /// A tutorial's offer: it outlasts the turns until it is used.
    TryForFree,
    /// Costs gold, which the player has.
    Limited,
    /// Costs more gold than the player has.
    NoMore,
    WaitingForMove,
};

/// The rules of a button that sells an action in a game; `ActionButton.qml` shows it. It follows the wallet
/// and the game by itself, and takes no gold while the game would refuse the action.
class ActionsController : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Cost READ Cost NOTIFY changed)
    Q_PROPERTY(bool IsFree READ IsFree NOTIFY changed)
    Q_PROPERTY(bool IsUsable READ IsUsable NOTIFY changed)
    Q_PROPERTY(Chess::Game::HintBadge* Badge READ Badge CONSTANT)

public:
    ActionsState State() const { return _state; }
    /// The price shown. The wallet's fee is what is charged.
    int Cost() const { return _cost; }
    bool IsFree() const { return _isFreeActionsEnabled || _state == ActionsState::TryForFree; }
    bool IsUsable() const { return _state != ActionsState::WaitingForMove && IsInteractable(); }
    bool IsHintUnavailable() const;
    HintBadge* Badge() { return &_badge; }
    /// Readies the badge's plus sign, which offers more gold.
    void ShowRequireSign() { _badge.ShowPlusSign(); }

    Q_INVOKABLE void OnClick();
    void UpdateState();
    void TryForFree();
    /// Takes effect at the next update.
    void SetFreeActionsEnabled(bool isEnabled) { _isFreeActionsEnabled = isEnabled; }

signals:
    void changed();
    /// Time for the coin animation.
    void paid();

protected:
    ActionsController(ChessGame& game, const Accounts::DefinedTransaction& fee, PaidActionServices& services);

    virtual int GetCost() const = 0;
    virtual bool IsInteractable() const = 0;
    virtual void RaiseControllerAction() = 0;
    virtual void ReportPurchase() = 0;

    /// Gives back what the last action cost, once.
    void Refund();

    ChessGame& _game;
    PaidActionServices& _services;

private:
    void HandleClick();
    bool PayForAction();
    void OnGameStateChanged();
    void SetState(ActionsState state);

    const Accounts::DefinedTransaction& _fee;
    HintBadge _badge;
    std::optional<Accounts::Transaction> _payment;
    ActionsState _state = ActionsState::Unknown;
    int _cost = 0;
    bool _isFreeActionsEnabled = false;
    bool _wasTried = false;
};

/// Sells hints, and refunds one that could not be shown.
class HintController final : public ActionsController {
public:
    HintController(ChessGame& game, PaidActionServices& services);

private:
    int GetCost() const override;
    bool IsInteractable() const override { return _game.CanUseHint(); }
    void RaiseControllerAction() override { _game.OnHintRequest(); }
    void ReportPurchase() override;
};

class UndoController final : public ActionsController {
public:
    UndoController(ChessGame& game, PaidActionServices& services);

private:
    int GetCost() const override;
    bool IsInteractable() const override { return _game.CanUseUndo(); }
    void RaiseControllerAction() override { _game.OnUndoRequest(); }
    void ReportPurchase() override;
};

} // namespace Chess::Game
