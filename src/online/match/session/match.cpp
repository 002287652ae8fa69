/*
 * Joins a queue and a connector into one game for the screens: what the server sends reaches them
 * through the queue's delegates, and their requests go out through the connector. Leaving runs
 * once and ends in disposal. Matches holds a match until then, and leaves the latest one before it
 * makes another.
 */
#include "online/match/session/match.h"

#include "online/service/service.h"

namespace Chess::Online {

// The connector keeps a reference to the queue, which is declared before it and so outlives it.
Match::Match(Ticket ticket, const MatchServices& services)
    : _onlineService(services.OnlineService), _nakamaConnector(std::move(ticket), _messageQueue, services) {
    _nakamaConnector.OnConnectionChanged = [this](bool isConnected) {
        if (_connectionDelegate) {
            isConnected ? _connectionDelegate->OnMatchConnectedDelegate()
                        : _connectionDelegate->OnMatchDisconnectedDelegate();
        }
    };
}

void Match::SetConnectionDelegate(IMatchConnectionDelegate* delegate) {
    _connectionDelegate = delegate;
    if (delegate && !_onlineService.IsConnected()) {
        delegate->OnMatchDisconnectedDelegate();
    }
}

void Match::Leave(std::stop_token token) {
    if (!std::exchange(_isLeaving, true)) {
        Forget(LeaveAndDispose(std::move(token)));
    }
}

Task<> Match::LeaveAndDispose(std::stop_token token) {
    co_await _nakamaConnector.Leave(token);
    _connectionDelegate = nullptr;
    _messageQueue.Dispose();
    // Must follow Dispose, which detaches through SetMatchDelegate and thereby lifts any
    // cancellation. The other way round, the queue would take messages again.
    _messageQueue.Cancel();
    _isDisposed = true;
}

Task<bool> Match::SendMove(const Move& move, std::stop_token token) {
    _messageQueue.Enqueue({MessageType::Move, move, true});
    return _nakamaConnector.Request("SendMove", CreateMoveRequest(move.Code), std::move(token),
                                    ": " + move.Code);
}

Task<bool> Match::Surrender(std::stop_token token) {
    return _nakamaConnector.Request("Surrender", CreateSurrenderRequest(), std::move(token));
}

Task<bool> Match::ProposeDraw(std::stop_token token) {
    return _nakamaConnector.Request("ProposeDraw", CreateProposeDrawRequest(), std::move(token));
}

Task<bool> Match::AcceptDraw(std::stop_token token) {
    return _nakamaConnector.Request("AcceptDraw", CreateAcceptDrawRequest(), std::move(token));
}

Task<bool> Match::RejectDraw(std::stop_token token) {
    return _nakamaConnector.Request("RejectDraw", CreateRejectDrawRequest(), std::move(token));
}

Task<bool> Match::Hint(std::stop_token token) {
    return _nakamaConnector.Request("Hint", CreateHintRequest(), std::move(token));
}

MatchPtr Matches::Create(Ticket ticket) {
    // A match that is still leaving stays in the list, which keeps it alive until it is disposed.
    std::erase_if(_matches, [](const MatchPtr& match) { return match->IsDisposed(); });
    // The last one is enough: those before it were told to leave when their successors were made.
    if (!_matches.empty()) {
        _matches.back()->Leave();
    }
    return _matches.emplace_back(std::make_shared<Match>(std::move(ticket), _services));
}

} // namespace Chess::Online
