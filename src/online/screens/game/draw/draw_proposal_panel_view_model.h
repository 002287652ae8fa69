#pragma once

#include "ui/framework/view/view_model.h"

namespace Chess::Online {

struct DrawProposalPanelViewState {
    bool IsProposalShown = false;
    bool IsRejectionShown = false;
    VIEW_FIELDS(IsProposalShown, IsRejectionShown)
};

/// Tells of the opponent's draw offer, and of the refusal of the player's. It follows the bundle's
/// `OnlineDrawState`; the game screen sends the answers.
class DrawProposalPanelViewModel : public ViewModel<DrawProposalPanelViewState> {
    Q_OBJECT

public:
    explicit DrawProposalPanelViewModel(ViewModelBundle& bundle) : _bundle(bundle) {}

    Q_INVOKABLE void RequestDrawProposalHide();
    Q_INVOKABLE void RequestDrawRejectionHide();

private:
    DrawProposalPanelViewState InitState(const HandOver&) override { return {}; }
    void Init(const HandOver&) override;
    void HandleNewObjectAdded(const QString& key);

    ViewModelBundle& _bundle;
};

} // namespace Chess::Online
