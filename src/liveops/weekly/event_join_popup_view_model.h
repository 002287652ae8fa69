/*
 * Holds what the invitation to a weekly event shows, and takes the player's answer. The state is
 * filled once from the tournament handed over; after that the view model only waits for
 * RequestJoin, which uses the pointer up.
 */
#pragma once

#include "liveops/weekly/event_popups.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class LocalizationManager;
struct StatsStorage;
class UserActivity;
} // namespace Chess

namespace Chess::LiveOps {

struct EventJoinPopupViewState {
    QString TitleText;
    QString DescriptionText;
    // Read once when the popup opens, and not refreshed from here afterwards.
    int RemainingSeconds = 0;

    VIEW_FIELDS(TitleText, DescriptionText, RemainingSeconds)
};

/// Explains either weekly event, joins it, and makes way for its board. It is handed a `WeeklyTournamentPtr`.
class EventJoinPopupViewModel : public ViewModel<EventJoinPopupViewState> {
    Q_OBJECT

public:
    EventJoinPopupViewModel(EventPopups& popups, StatsStorage& stats, UserActivity& activity,
                            LocalizationManager& texts)
        : _popups(popups), _stats(stats), _activity(activity), _texts(texts) {}

    Q_INVOKABLE void RequestJoin();

private:
    EventJoinPopupViewState InitState(const HandOver& data) override;
    void Clear() override { _currentEvent.reset(); }

    EventPopups& _popups;
    StatsStorage& _stats;
    UserActivity& _activity;
    LocalizationManager& _texts;
    // Null after a join or a Clear, and RequestJoin then does nothing.
    WeeklyTournamentPtr _currentEvent;
};

} // namespace Chess::LiveOps
