#pragma once

#include "backend/matches/match_report.h"

namespace Chess::Backend {

/// Who has offered a draw, and who may. So that nobody is pestered, a side offers once a full move.
class DrawOffers {
public:
    using State = Wire::Rts::DrawExtension::Action::SetDrawState;

    bool CanPropose(int side, int ply) const { return !_proposer && ply >= _nextOfferPly[side]; }
    bool MustAnswer(int side) const { return _proposer && *_proposer != side; }

    void Propose(int side, int ply);
    void Reject();

    /// The side's state if it is not the one it was last given. A rejection is in it only once.
    std::optional<State> TakeNews(int side, int ply);
    /// The side has lost what it was given.
    void Resend(int side) { _lastGiven[side].reset(); }

private:
    std::optional<int> _proposer;
    BySide<int> _nextOfferPly{};
    BySide<bool> _hasUnreadRejection{};
    BySide<std::optional<std::string>> _lastGiven;
};

} // namespace Chess::Backend
