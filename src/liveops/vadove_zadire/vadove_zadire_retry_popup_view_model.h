#pragma once

#include "ui/framework/view/view_model.h"

namespace Chess {
class PreferenceStore;
class UIManager;
class UserActivity;
} // namespace Chess
namespace Chess::Accounts {
class IOutOfCurrencyOffer;
class Wallet;
} // namespace Chess::Accounts

namespace Chess::LiveOps {

class VadoveZadireTournament;

struct VadoveZadireRetryPopupViewState {
    int PlayAgainCost = 0;

    VIEW_FIELDS(PlayAgainCost)
};

/// After a loss: pay and keep the island, or close it and be out of the event.
class VadoveZadireRetryPopupViewModel : public ViewModel<VadoveZadireRetryPopupViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "VadoveZadireRetryPopupView";

    struct Request {
        std::shared_ptr<VadoveZadireTournament> Tournament;
        /// Runs once the retry is paid, also if the player had to get gold first.
        std::function<void()> OnPlayAgain;
    };

    VadoveZadireRetryPopupViewModel(Accounts::Wallet& wallet, Accounts::IOutOfCurrencyOffer& offer,
                                    PreferenceStore& preferences, UIManager& ui, UserActivity& activity)
        : _wallet(wallet), _offer(offer), _preferences(preferences), _ui(ui), _activity(activity) {}

    Q_INVOKABLE void RequestPlayAgain();
    Q_INVOKABLE void RequestClose();

private:
    VadoveZadireRetryPopupViewState InitState(const HandOver& data) override;
    void Clear() override { _request = {}; }

    Accounts::Wallet& _wallet;
    Accounts::IOutOfCurrencyOffer& _offer;
    PreferenceStore& _preferences;
    UIManager& _ui;
    UserActivity& _activity;
    /// Empty once the player has answered.
    Request _request;
};

} // namespace Chess::LiveOps
