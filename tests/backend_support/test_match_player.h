#pragma once

#include "backend/matches/match_report.h"
#include "backend_support/test_backend.h"
#include "backend_support/test_socket.h"
#include "online/protocol/match_records.h"

namespace Chess::Testing {

namespace Wire = Backend::Wire;

/// A scripted person who finds and plays matches over the bare wire.
class TestMatchPlayer {
public:
    explicit TestMatchPlayer(BackendCaller& backend, const QString& name = "Tester");

    /// Creates a ticket.
    HttpReply Search(const Json& body = {{"room_id", "pawn-blitz"}});
    HttpReply ReadTicket();
    /// Joins the match of the complete ticket, and gives the server's answer.
    Json Join();
    void JoinAndGetReady();
    void Disconnect() { _socket.reset(); }
    void Leave();

    /// Each returns once the backend has dealt with the request.
    void Send(const std::function<void(Wire::Rts::Request&)>& fill);
    void SendBytes(const QByteArray& bytes);
    void Move(const std::string& code);
    void Surrender();
    void SendEmoji(int emojiId);

    /// Takes the actions that have arrived since the last call; errors go to `Errors`.
    std::vector<Wire::Rts::Action> TakeActions();
    /// The latest action of a kind that has arrived in this match; an empty one if there is none.
    Wire::Rts::Action Latest(Wire::Rts::Action::ActionOneofCase kind);
    bool IsWhite();

    const TestPlayer Player;
    Online::Ticket Ticket;
    std::vector<Wire::Rts::Error> Errors;

private:
    TestSocket& Socket();
    HttpReply KeepTicket(HttpReply reply);
    void Collect();

    BackendCaller& _backend;
    std::optional<TestSocket> _socket;
    std::vector<Wire::Rts::Action> _untaken;
    std::map<int, Wire::Rts::Action> _latest;
};

} // namespace Chess::Testing
