#pragma once

#include <QByteArray>
#include <QString>

namespace Chess::Online {

/// What the player asks of the match, ready to be sent as match state.
struct MatchRequest {
    qint64 OpCode = 0;
    QByteArray Bytes;
};

MatchRequest CreateReadyRequest();
MatchRequest CreateMoveRequest(const QString& moveId);
MatchRequest CreateSurrenderRequest();
MatchRequest CreateProposeDrawRequest();
MatchRequest CreateAcceptDrawRequest();
MatchRequest CreateRejectDrawRequest();
MatchRequest CreateHintRequest();

} // namespace Chess::Online
