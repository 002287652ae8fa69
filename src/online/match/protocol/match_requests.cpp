/*
 * Builds the messages that a player sends to a match. Each function picks one branch of the
 * request, and `Build` serializes it under the opcode for requests.
 */
#include "online/match/protocol/match_requests.h"

#include "online/protocol/board_game.pb.h"

namespace Chess::Online {

namespace {

using tessera::boardgame::Rts;

// `fill` may be a lambda or a pointer to a `mutable_` accessor, as `std::invoke` takes both.
// Calling the accessor already selects its branch, even if no field is then set.
MatchRequest Build(auto fill) {
    Rts::Request request;
    std::invoke(fill, request);
    return {Rts::OPCODE_REQUESTS, QByteArray::fromStdString(request.SerializeAsString())};
}

} // namespace

MatchRequest CreateReadyRequest() {
    return Build(&Rts::Request::mutable_rts_game_confirm_readiness);
}

MatchRequest CreateMoveRequest(const QString& moveId) {
    return Build(
        [&](Rts::Request& request) { request.mutable_make_move()->set_move_code(moveId.toStdString()); });
}

MatchRequest CreateSurrenderRequest() {
    return Build(&Rts::Request::mutable_surrender);
}

MatchRequest CreateProposeDrawRequest() {
    return Build(&Rts::Request::mutable_propose_draw);
}

MatchRequest CreateAcceptDrawRequest() {
    return Build(&Rts::Request::mutable_accept_draw);
}

MatchRequest CreateRejectDrawRequest() {
    return Build(&Rts::Request::mutable_reject_draw);
}

MatchRequest CreateHintRequest() {
    return Build(&Rts::Request::mutable_hint);
}

} // namespace Chess::Online
