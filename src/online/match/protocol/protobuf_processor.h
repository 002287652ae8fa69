#pragma once

#include "online/match/protocol/wire_values.h"

#include <functional>

namespace Chess {
class CrashReporter;
}

namespace Chess::Online {

struct ArchivedGameData;
struct MatchState;

/// Turns one match's records from the server into envelopes. Each record ends with `BatchComplete`.
class ProtobufProcessor {
public:
    explicit ProtobufProcessor(CrashReporter& crashReporter) : _crashReporter(crashReporter) {}

    /// Each may be empty.
    std::function<void(MessageEnvelope)> OnMessageReceived;
    std::function<void()> OnGameFinished;
    std::function<void()> OnGameActivated;

    /// Drops a record of another match. At a malformed action it raises `MalformedMessageException`; the
    /// envelopes before it stay raised.
    void Process(const MatchState& matchState, const QString& ticketMatchId);

    /// Tells the end of a game that was missed, as the live match would have.
    /// Raises `MalformedMessageException`, before any envelope, unless the record has both players.
    void ProcessArchivedGame(const ArchivedGameData& gameData);

private:
    bool IsOfThisMatch(const MatchState& matchState, const QString& ticketMatchId) const;
    void ProcessAction(const Wire::Rts::Action& action);
    void ProcessPlayerAction(const Wire::Rts::Action& action);
    void ProcessGameState(const Wire::Rts::Action::SetGameState& state);
    void ProcessCompleteGame(const Wire::Rts::Action::CompleteGame& completion);
    void ProcessHint(const QString& moveCode);
    void ProcessError(const Wire::Rts::Error& error);
    void ProcessFailedRequest(const Wire::Rts::Request& request);
    void RaiseError(MessageType type, const google::protobuf::Message& detail);
    void RaiseStoppedClocks(FreezeReasonType reason);
    void Raise(MessageType type, MessageEnvelope::Payload value = {});

    CrashReporter& _crashReporter;
    Wire::Game::PlayerColor _playerColor = Wire::Game::UNDEFINED;
    MovesList _availableMoves;
    bool _isGameCompleted = false;
};

} // namespace Chess::Online
