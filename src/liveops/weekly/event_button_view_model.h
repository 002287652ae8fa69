#pragma once

#include "liveops/weekly/event_popups.h"
#include "ui/framework/view/view_model.h"

namespace Chess::LiveOps {

struct EventButtonViewState {
    /// Otherwise the button is gone.
    bool IsActive = false;
    /// Where the countdown starts.
    int RemainingSeconds = 0;
    /// In place of the countdown.
    bool HasRewards = false;

    VIEW_FIELDS(IsActive, RemainingSeconds, HasRewards)
};

/// The way into a weekly event, which is handed its `WeeklyTournamentPtr`. It stays while there is something
/// to play for, and even past the event's end while a prize waits.
class EventButtonViewModel : public ViewModel<EventButtonViewState> {
    Q_OBJECT

public:
    EventButtonViewModel(EventPopups& popups, Clock& clock) : _popups(popups), _clock(clock) {}

    Q_INVOKABLE void RequestPopup() { _popups.Open(_tournament); }

private:
    EventButtonViewState InitState(const HandOver&) override { return {}; }
    void Init(const HandOver& data) override;
    void Clear() override;

    void RequestCheckAvailability();

    EventPopups& _popups;
    Clock& _clock;
    WeeklyTournamentPtr _tournament;
    Timer _end;
};

/// The two buttons are on screen together, so each has a view model of its own.
struct VoruzoRiraButtonViewModel : EventButtonViewModel {
    using EventButtonViewModel::EventButtonViewModel;
};
struct VadoveZadireButtonViewModel : EventButtonViewModel {
    using EventButtonViewModel::EventButtonViewModel;
};

} // namespace Chess::LiveOps
