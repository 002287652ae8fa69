#pragma once

#include "liveops/weekly/weekly_tournament.h"

namespace Chess {
class UIManager;
}

namespace Chess::LiveOps {

/// Opens the popups of the weekly events.
class EventPopups : public QObject {
    Q_OBJECT

public:
    explicit EventPopups(UIManager& ui) : _ui(ui) {}

    /// The board; or the invitation, if the player hasn't joined.
    void Open(const WeeklyTournamentPtr& tournament);

signals:
    void OnPrizePopupHidden();

private:
    UIManager& _ui;
};

} // namespace Chess::LiveOps
