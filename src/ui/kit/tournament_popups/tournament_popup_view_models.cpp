/*
 * Fills two tournament popups with localized texts and passes the player's answer to the callbacks
 * of the request they were opened with. The request is taken as the state is made; opened without
 * one, a popup has empty callbacks, which are skipped.
 */
#include "ui/kit/tournament_popups/tournament_popup_view_models.h"

namespace Chess {

TournamentTimeIsUpPopupViewState TournamentTimeIsUpPopupViewModel::InitState(const HandOver& data) {
    _request = data.Or(Request());
    return {_texts.Localize("blitz_tournament_title"), _texts.Localize("time_is_up_missed_game"),
            _texts.Localize("ok")};
}

void TournamentTimeIsUpPopupViewModel::RequestClose() {
    // Taken out of the request before it runs, so that closing again, even from within the
    // callback, can't run it twice.
    if (const auto onClose = std::exchange(_request.OnClose, {})) {
        onClose();
    }
    _ui.ClosePopup(Tag);
}

TournamentExitPopupViewState TournamentExitPopupViewModel::InitState(const HandOver& data) {
    _request = data.Or(Request());
    return {_texts.Localize("blitz_tournament_title"), _texts.Localize("quit_lose_progress"),
            _texts.Localize("quit"), _texts.Localize("keep_playing")};
}

void TournamentExitPopupViewModel::RequestQuit() {
    // A copy, since quitting closes the popup and so clears the request.
    if (const auto onQuitRequested = _request.OnQuitRequested) {
        onQuitRequested();
    }
}

} // namespace Chess
