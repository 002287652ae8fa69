/*
 * Declares the popup's view model, whose state is the tournament terms themselves. It handles no
 * payment: joining is passed to the entry, and closing to the UI manager.
 */
#pragma once

#include "liveops/blitz_tournament/entry/tournament_entry.h"
#include "liveops/blitz_tournament/entry/tournament_terms.h"
#include "ui/framework/popups/ui_manager.h"
#include "ui/framework/view/view_model.h"

namespace Chess::LiveOps {

/// The popup that explains the blitz tournament and enters it. It closes when the tournament ends.
class TournamentPanelViewModel : public ViewModel<TournamentTerms> {
    Q_OBJECT

public:
    // Opening and closing must use the same name; the menu button opens the popup with it.
    static constexpr auto Tag = "TournamentPanelView";

    TournamentPanelViewModel(TournamentLogicManager& tournament, TournamentEntry& entry, UIManager& ui)
        : _tournament(tournament), _entry(entry), _ui(ui) {}

    Q_INVOKABLE void RequestTournamentParticipation();
    Q_INVOKABLE void RequestClose() { _ui.ClosePopup(Tag); }

private:
    TournamentTerms InitState(const HandOver&) override;
    void Init(const HandOver&) override;
    void Clear() override { _countdown.Stop(); }

    void RequestTournamentTimerEnd();

    TournamentLogicManager& _tournament;
    TournamentEntry& _entry;
    UIManager& _ui;
    // Its callback uses this object, so Clear stops it.
    Timer _countdown;
};

} // namespace Chess::LiveOps
