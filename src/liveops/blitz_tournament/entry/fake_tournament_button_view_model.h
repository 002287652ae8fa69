#pragma once

#include "liveops/blitz_tournament/model/tournament_logic_manager.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class ILiveOpsButtons;
class UIManager;
} // namespace Chess
namespace Chess::Accounts {
class Account;
}

namespace Chess::LiveOps {

struct FakeTournamentButtonViewState {
    /// Otherwise the button is gone.
    bool IsActive = false;
    int RemainingSeconds = 0;

    VIEW_FIELDS(IsActive, RemainingSeconds)
};

/// The blitz tournament on the menu. It counts down to the start, then to the end, and then goes.
class FakeTournamentButtonViewModel : public ViewModel<FakeTournamentButtonViewState> {
    Q_OBJECT

public:
    FakeTournamentButtonViewModel(TournamentLogicManager& tournament, Accounts::Account& account,
                                  UIManager& ui)
        : _tournament(tournament), _account(account), _ui(ui) {}

    /// Puts the button first in the list, if the tournament is on show.
    void ShowIn(ILiveOpsButtons& list);

    Q_INVOKABLE void OpenFakeTournament();

private:
    FakeTournamentButtonViewState InitState(const HandOver&) override { return {}; }
    void Init(const HandOver&) override { StartTimer(); }
    void Clear() override { _countdown.Stop(); }

    void StartTimer();

    TournamentLogicManager& _tournament;
    Accounts::Account& _account;
    UIManager& _ui;
    Timer _countdown;
};

} // namespace Chess::LiveOps
