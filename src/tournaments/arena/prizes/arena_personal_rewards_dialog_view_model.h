#pragma once

#include "tournaments/arena/model/arena_rewards.h"
#include "tournaments/arena/model/arena_tournament.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class UIManager;
}

namespace Chess::Arena {

class ArenaPayments;

struct ArenaPersonalRewardsDialogViewState {
    QString PositionText;
    QString PointsText;
    bool IsButtonsInteractable = true;
    bool IsClaimButtonLoadingVisible = false;
    std::vector<ArenaRewardViewState> ArenaRewards;

    VIEW_FIELDS(PositionText, PointsText, IsButtonsInteractable, IsClaimButtonLoadingVisible, ArenaRewards)
};

/// The player's final result, and the button that claims its prizes.
class ArenaPersonalRewardsDialogViewModel : public ViewModel<ArenaPersonalRewardsDialogViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "ArenaPersonalRewardsDialog";

    struct Request {
        /// The one that loaded the rewards.
        ArenaTournamentPtr Tournament;
        ArenaPersonalRewards PersonalRewards;
    };

    ArenaPersonalRewardsDialogViewModel(ArenaPayments& payments, ArenaRewardMapper& mapper, UIManager& ui,
                                        Clock& clock)
        : _payments(payments), _mapper(mapper), _ui(ui), _clock(clock) {}

    Q_INVOKABLE void RequestClaim() { Forget(Claim()); }
    Q_INVOKABLE void RequestDismiss();

private:
    ArenaPersonalRewardsDialogViewState InitState(const HandOver& data) override;
    void Init(const HandOver&) override;
    Task<> Claim();
    void SetClaiming(bool isClaiming);

    ArenaPayments& _payments;
    ArenaRewardMapper& _mapper;
    UIManager& _ui;
    Clock& _clock;
    Request _request;
};

/// Done when the dialog is gone and the currency panel is back. The tournament tells whether they were
/// claimed.
Task<> ShowPersonalRewardsDialog(UIManager& ui, ArenaPersonalRewardsDialogViewModel::Request request);

} // namespace Chess::Arena
