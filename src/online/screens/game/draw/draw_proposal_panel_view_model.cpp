/*
 * Turns the draw state that the game puts into the bundle into two flags, one for a proposal and
 * one for a rejection. New states can only raise the flags, and the two hide requests lower them.
 */
#include "online/screens/game/draw/draw_proposal_panel_view_model.h"

#include "online/match/types/game_state.h"

namespace Chess::Online {

void DrawProposalPanelViewModel::Init(const HandOver&) {
    Observe(_bundle, &ViewModelBundle::OnNewObjectAdded,
            [this](const QString& key) { HandleNewObjectAdded(key); });
    // The game screen may have started first.
    if (_bundle.ContainsKey(BundleKey::OnlineDrawState)) {
        HandleNewObjectAdded(BundleKey::OnlineDrawState);
    }
}

void DrawProposalPanelViewModel::RequestDrawProposalHide() {
    Update([](auto& state) { state.IsProposalShown = false; });
}

void DrawProposalPanelViewModel::RequestDrawRejectionHide() {
    Update([](auto& state) { state.IsRejectionShown = false; });
}

void DrawProposalPanelViewModel::HandleNewObjectAdded(const QString& key) {
    if (key != BundleKey::OnlineDrawState) {
        return;
    }
    const auto draw = _bundle.Get<DrawState>(key);
    Update([&](auto& state) {
        // Or-ed in, so a later state without a proposal doesn't hide one that is still shown.
        state.IsProposalShown |= draw.CanAcceptOrRejectDraw;
        state.IsRejectionShown |= draw.ShouldInformAboutProposalRejection;
    });
}

} // namespace Chess::Online
