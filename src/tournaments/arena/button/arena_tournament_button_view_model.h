#pragma once

#include "tournaments/arena/hub/arena_entrance.h"
#include "ui/framework/view/view_model.h"
#include "ui/kit/timers/count_down_timer.h"

namespace Chess {
class SimplePopup;
class UIManager;
} // namespace Chess

namespace Chess::Arena {

struct ArenaTournamentButtonViewState {
    /// False once the tournament has ended, and the button is gone.
    bool IsActive = true;
    /// In seconds; the view counts down from it.
    int RemainingTime = 0;
    bool HasRewards = false;

    VIEW_FIELDS(IsActive, RemainingTime, HasRewards)
};

/// The arena's button on the home screen. It is handed the tournament, and counts down to the end of the
/// games and then to the end of the claims.
class ArenaTournamentButtonViewModel : public ViewModel<ArenaTournamentButtonViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "ArenaTournamentButtonView";

    ArenaTournamentButtonViewModel(ArenaEntrance& entrance, UIManager& ui, SimplePopup& simplePopup,
                                   Clock& clock)
        : _entrance(entrance), _ui(ui), _simplePopup(simplePopup), _timer(clock) {}

    Q_INVOKABLE void RequestArenaStart();

private:
    ArenaTournamentButtonViewState InitState(const HandOver&) override { return {}; }
    void Init(const HandOver& data) override;
    void Clear() override { _timer.StopCountDown(); }
    void RequestTournamentUpdate();

    ArenaEntrance& _entrance;
    UIManager& _ui;
    SimplePopup& _simplePopup;
    CountDownTimer _timer;
    ArenaTournamentPtr _tournament;
};

} // namespace Chess::Arena
