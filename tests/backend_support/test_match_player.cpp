/*
 * Plays one seat of a match for a test: it finds a game over HTTP, then joins and acts over a
 * socket that opens on first use. The stored ticket supplies the game id for joining, sending and
 * leaving, so it must be read after the pairing. Collect sorts what the socket received into
 * untaken actions, the latest action of each kind, and errors.
 */
#include "backend_support/test_match_player.h"

#include "online/protocol/socket_records.h"

namespace Chess::Testing {

using Wire::Rts;

TestMatchPlayer::TestMatchPlayer(BackendCaller& backend, const QString& name)
    : Player(backend.NewPlayer(name)), _backend(backend) {}

HttpReply TestMatchPlayer::Search(const Json& body) {
    // Drains the last game's events first, since collecting them also fills `_latest`; clearing
    // that before would let old actions back in. Errors are kept.
    TakeActions();
    _latest.clear();
    return KeepTicket(_backend.Call("POST", "/matchmaking/tickets", Player.IdToken, body));
}

HttpReply TestMatchPlayer::ReadTicket() {
    return KeepTicket(_backend.Call("GET", "/matchmaking/tickets/" + Ticket.Id, Player.IdToken));
}

Json TestMatchPlayer::Join() {
    return Socket().Request("match_join", Online::MatchJoinRequest{Ticket.GameId});
}

void TestMatchPlayer::JoinAndGetReady() {
    ReadTicket();
    Join();
    // Calling the mutable accessor is enough: it marks the empty message as present in the
    // request.
    Send([](auto& request) { request.mutable_rts_game_confirm_readiness(); });
}

void TestMatchPlayer::Leave() {
    Socket().Request("match_leave", {{"match_id", Ticket.GameId}});
}

void TestMatchPlayer::Send(const std::function<void(Rts::Request&)>& fill) {
    Rts::Request request;
    fill(request);
    SendBytes(QByteArray::fromStdString(request.SerializeAsString()));
}

void TestMatchPlayer::SendBytes(const QByteArray& bytes) {
    Socket().Request("match_data_send", Online::MatchState{Ticket.GameId, Rts::OPCODE_REQUESTS, bytes});
    Collect();
}

void TestMatchPlayer::Move(const std::string& code) {
    Send([&](auto& request) { request.mutable_make_move()->set_move_code(code); });
}

void TestMatchPlayer::Surrender() {
    Send([](auto& request) { request.mutable_surrender(); });
}

void TestMatchPlayer::SendEmoji(int emojiId) {
    _backend.Call("POST", "/minichat/game/rooms/" + Ticket.GameId + "/messages", Player.IdToken,
                  Online::MiniChatBody{"1", QString::number(emojiId)});
}

std::vector<Rts::Action> TestMatchPlayer::TakeActions() {
    Collect();
    // Hands out each action once. `_latest` is untouched, so Latest still answers afterwards.
    return std::exchange(_untaken, {});
}

Rts::Action TestMatchPlayer::Latest(Rts::Action::ActionOneofCase kind) {
    Collect();
    // Gives a default action if none of this kind has come since the last search.
    return _latest[kind];
}

bool TestMatchPlayer::IsWhite() {
    return Latest(Rts::Action::kSetGameState).set_game_state().your_color() == Wire::Game::COLOR_WHITE;
}

TestSocket& TestMatchPlayer::Socket() {
    return _socket ? *_socket : _socket.emplace(_backend.Target, Player.SessionToken);
}

HttpReply TestMatchPlayer::KeepTicket(HttpReply reply) {
    // A reply without data, such as a refusal, leaves the old ticket in place, so check the
    // returned status as well.
    if (reply.Body.contains("data")) {
        Ticket = reply.Body["data"].get<Online::Ticket>();
    }
    return reply;
}

void TestMatchPlayer::Collect() {
    // Looks at `_socket` directly, because Socket() would open a connection just to find nothing.
    for (const Json& event : _socket ? _socket->TakeEvents() : std::vector<Json>()) {
        if (!event.contains("match_data")) {
            continue;
        }
        const auto data = event["match_data"].get<Online::MatchState>();
        if (data.OpCode == Rts::OPCODE_ERRORS) {
            Errors.emplace_back().ParseFromString(data.State.toStdString());
            continue;
        }
        Rts::Actions batch;
        batch.ParseFromString(data.State.toStdString());
        for (const Rts::Action& action : batch.actions()) {
            // Keeps every action in order but only the newest of each kind: after two game states
            // `_untaken` holds both and `_latest` the second.
            _latest[action.action_oneof_case()] = _untaken.emplace_back(action);
        }
    }
}

} // namespace Chess::Testing
