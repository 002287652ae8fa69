#pragma once

#include "liveops/weekly/weekly_tournament.h"

namespace Chess {
class UIManager;
}
namespace Chess::Shop {
class CurrencyPanelViewModel;
}

namespace Chess::LiveOps {

/// Opens the popups of the weekly events. The currency headers take no taps from the opening of one until it
/// is gone, whatever closes it.
class EventPopups : public QObject {
    Q_OBJECT

public:
    EventPopups(UIManager& ui, Shop::CurrencyPanelViewModel& currencyPanel)
        : _ui(ui), _currencyPanel(currencyPanel) {}

    /// The board; or the invitation, if the player hasn't joined.
    void Open(const WeeklyTournamentPtr& tournament);

signals:
    void OnPrizePopupHidden();

private:
    UIManager& _ui;
    Shop::CurrencyPanelViewModel& _currencyPanel;
};

} // namespace Chess::LiveOps
