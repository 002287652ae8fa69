#pragma once

#include "liveops/hosts/event_buttons.h"
#include "ui/framework/view/view_catalog.h"

namespace Chess::Online {
class QuickRoomsViewModel;
}

namespace Chess::LiveOps {

class QuickGameScoring;

struct RoomsEventsViewState {
    /// The names of their views.
    QStringList Buttons;

    VIEW_FIELDS(Buttons)
};

struct RoomsEventsViewEffect {
    struct StartPointAnimation {
        QString Button;
        QString PointIcon;
        VIEW_FIELDS(Button, PointIcon)
    };
    using Any = std::variant<StartPointAnimation>;
};

/// The weekly events on the list of rooms. After a game, each point that it scored flies to its event's
/// button and opens the board, one event after the other.
class RoomsEventsViewModel : public ViewModel<RoomsEventsViewState, RoomsEventsViewEffect::Any>,
                             private ILiveOpsButtons {
    Q_OBJECT

public:
    RoomsEventsViewModel(EventButtons& buttons, EventPopups& popups, QuickGameScoring& scoring,
                         Online::QuickRoomsViewModel& rooms, ViewCatalog& catalog, UIManager& ui)
        : _buttons(buttons), _popups(popups), _scoring(scoring), _rooms(rooms), _catalog(catalog), _ui(ui) {}

    Q_INVOKABLE void HandlePointArrived();

private:
    RoomsEventsViewState InitState(const HandOver&) override { return {}; }
    void Init(const HandOver&) override { Forget(ShowEvents()); }
    void Clear() override;

    Task<> ShowEvents();
    void FlyNextPoint();
    void ShowFirst(const QString& view, HandOver data) override { ShowLast(view, std::move(data)); }
    void ShowLast(const QString& view, HandOver data) override;

    EventButtons& _buttons;
    EventPopups& _popups;
    QuickGameScoring& _scoring;
    Online::QuickRoomsViewModel& _rooms;
    ViewCatalog& _catalog;
    UIManager& _ui;
    std::deque<WeeklyTournamentPtr> _waiting;
    WeeklyTournamentPtr _flying;
};

} // namespace Chess::LiveOps
