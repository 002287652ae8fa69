#pragma once

#include "liveops/weekly/event_popups.h"
#include "ui/framework/home/home_registry.h"

namespace Chess::LiveOps {

class LiveOpsRepository;

/// Puts the buttons of the weekly events on a screen: the menu, or the list of rooms.
class EventButtons : public LifetimeOwner {
public:
    EventButtons(LiveOpsRepository& repository, EventPopups& popups, UIManager& ui)
        : _repository(repository), _popups(popups), _ui(ui) {}

    /// One for each running event, each as soon as its tournament is there, so that a slow one holds back
    /// no other. A lost trip over the islands asks for its retry first, and gets its button when that is
    /// paid. Done when every event has been seen to; the list must be good until the token stops.
    Task<> Show(ILiveOpsButtons& list, std::stop_token token);

private:
    Task<> HandleLiveOpsEvent(LiveOpsEvent event, ILiveOpsButtons& list, std::stop_token token,
                              std::shared_ptr<bool> retryAsked);
    Task<> HandleVadoveZadireTournament(LiveOpsEvent event, ILiveOpsButtons& list, std::stop_token token,
                                        std::shared_ptr<bool> retryAsked);
    Task<> HandlePlayAgain(ILiveOpsButtons& list, std::stop_token token);

    LiveOpsRepository& _repository;
    EventPopups& _popups;
    UIManager& _ui;
};

} // namespace Chess::LiveOps
