/*
 * Keeps at most one open draw offer, and reports each side's draw state only when its serialized
 * bytes differ from those last given.
 */
#include "backend/matches/draw_offers.h"

namespace Chess::Backend {
namespace {

constexpr int PliesBetweenOffers = 2;

} // namespace

// An offer at ply 10 lets the same side offer again from ply 12.
void DrawOffers::Propose(int side, int ply) {
    _proposer = side;
    _nextOfferPly[side] = ply + PliesBetweenOffers;
}

void DrawOffers::Reject() {
    // Throws if no offer is open, so check MustAnswer first.
    _hasUnreadRejection[std::exchange(_proposer, std::nullopt).value()] = true;
}

std::optional<DrawOffers::State> DrawOffers::TakeNews(int side, int ply) {
    State state;
    state.set_can_propose_draw(CanPropose(side, ply));
    state.set_can_accept_or_reject_draw(MustAnswer(side));
    state.set_should_inform_about_proposal_rejection(std::exchange(_hasUnreadRejection[side], false));
    const std::string bytes = state.SerializeAsString();
    return std::exchange(_lastGiven[side], bytes) == bytes ? std::nullopt : std::optional(state);
}

} // namespace Chess::Backend
