#pragma once

#include "backend/matches/draw_offers.h"
#include "backend/matches/match_clocks.h"
#include "backend/matches/referee.h"

namespace Chess::Backend {

class Thinker;

/// What a match needs of the server around it.
class IMatchHost {
public:
    virtual void Deliver(const QString& sessionId, const QString& gameId, Wire::Rts::OpCodes opCode,
                         const google::protobuf::MessageLite& message) = 0;
    /// Stores and rewards the game, filling the report's summaries.
    virtual void Settle(MatchReport& report) = 0;

protected:
    ~IMatchHost() = default;
};

/// One game between two players, people or computers, from their joining to its summary.
class Match : public LifetimeOwner {
public:
    /// A match whose players aren't both ready by then is abandoned.
    static constexpr Duration ReadyLimit = 20s;
    /// The game shows the two players for a moment, then brings the pieces on: white's clock waits for that,
    /// and the players are told that it has not started.
    static constexpr Duration StartGrace = 6s;
    /// A player who stays disconnected for this long loses.
    static constexpr Duration AbsenceLimit = 60s;
    static constexpr Duration ComputerAnswerPause = 1500ms;

    Match(MatchTerms terms, BySide<User> players, const Online::OnlineRoomGame& timeControl, IMatchHost& host,
          Thinker& thinker, Clock& clock);

    /// Names both the game and its match on the socket.
    const QString& Id() const { return _report.GameId; }
    const MatchTerms& Terms() const { return _report.Terms; }
    const User& Player(int side) const { return _report.Players[side]; }
    std::optional<int> SideOfUser(const QString& userId) const;
    std::optional<int> SideOfSession(const QString& sessionId) const;
    bool HasStarted() const { return _state != Wire::Rts::STATE_AWAITING_PLAYERS; }
    bool IsOver() const { return _state == Wire::Rts::STATE_COMPLETE; }

    /// Seats a connection, in place of any earlier one of that side, and sends it the whole state.
    void Join(int side, const QString& sessionId);
    void Disconnect(int side);
    /// Leaving for good gives the game up, or abandons it if not both sides have moved.
    void Leave(int side);
    /// Carries out a request, or answers it with an error and changes nothing.
    void Receive(int side, const QByteArray& request);

private:
    struct Seat {
        QString SessionId;
        bool IsReady = false;
        bool IsAwaitingHint = false;
        Timer Absence;
        Wire::Rts::Actions Outbox;
    };

    /// Answers whether the request could be carried out.
    bool Handle(int side, const Wire::Rts::Request& request);
    void Refuse(int side, const Wire::Rts::Request& request, Wire::Rts::Error::Code code);
    void ActivateIfReady();
    bool TryMove(int side, const std::string& code);
    bool TryProposeDraw(int side);
    void Finish(Verdict verdict);

    Task<> GiveHint(int side, Wire::Rts::Request request);
    Task<> MoveAsComputer(Duration wait);
    Task<> AnswerDrawAsComputer(int side);

    Wire::Rts::Action& Tell(int side) { return *_seats[side].Outbox.add_actions(); }
    void TellPlayers(int side);
    void TellClocks(int side);
    void TellTurn(int side);
    /// Sends each player what they were told, with any change of their draw state, as one batch.
    void Flush();

    bool IsActive() const { return _state == Wire::Rts::STATE_ACTIVE; }
    bool IsPresent(int side) const { return Player(side).IsComputer || !_seats[side].SessionId.isEmpty(); }

    IMatchHost& _host;
    Thinker& _thinker;
    Clock& _clock;
    MatchReport _report;
    Wire::Rts::GameState _state = Wire::Rts::STATE_AWAITING_PLAYERS;
    BySide<Seat> _seats;
    Referee _referee;
    MatchClocks _clocks;
    DrawOffers _draws;
    Timer _readyDeadline;
    Timer _graceEnd;
};

} // namespace Chess::Backend
