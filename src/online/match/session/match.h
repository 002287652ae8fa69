#pragma once

#include "online/match/session/connector.h"
#include "online/match/session/queue.h"

namespace Chess::Online {

/// One online game, as the screens see it. `Matches` makes them.
class Match : public LifetimeOwner {
public:
    Match(Ticket ticket, const MatchServices& services);

    const QString& GameId() const { return _nakamaConnector.GameId(); }
    bool IsDisposed() const { return _isDisposed; }

    /// The delegate first hears all that has happened so far.
    void SetMatchMessageDelegate(IMatchMessageQueueDelegate* delegate) {
        _messageQueue.SetMatchDelegate(delegate);
    }
    void SetMatchmakingMessageDelegate(IMatchmakingMessageQueueDelegate* delegate) {
        _messageQueue.MatchmakingDelegate = delegate;
    }
    /// If the connection is down, the delegate hears so at once.
    void SetConnectionDelegate(IMatchConnectionDelegate* delegate);

    Task<bool> Join(bool fallbackToArchive, std::stop_token token = {}) {
        return _nakamaConnector.Join(fallbackToArchive, std::move(token));
    }
    /// Disposes of the match once the server has been told. Leaving twice is harmless.
    void Leave(std::stop_token token = {});

    /// The requests never fail: they answer whether they were sent.
    /// The delegate is shown the move first, whatever comes of sending it; the server never echoes it.
    Task<bool> SendMove(const Move& move, std::stop_token token = {});
    Task<bool> Surrender(std::stop_token token = {});
    Task<bool> ProposeDraw(std::stop_token token = {});
    Task<bool> AcceptDraw(std::stop_token token = {});
    Task<bool> RejectDraw(std::stop_token token = {});
    Task<bool> Hint(std::stop_token token = {});

private:
    Task<> LeaveAndDispose(std::stop_token token);

    Service& _onlineService;
    Queue _messageQueue;
    Connector _nakamaConnector;
    IMatchConnectionDelegate* _connectionDelegate = nullptr;
    bool _isLeaving = false;
    bool _isDisposed = false;
};

using MatchPtr = std::shared_ptr<Match>;

/// Sees to it that the player is in one match at most, and keeps each match until it has been left.
class Matches {
public:
    Matches(Service& onlineService, Accounts::Account& account, ApplicationInfo& application, Clock& clock,
            CrashReporter& crashReporter)
        : _services{onlineService, account, application, clock, crashReporter} {}

    /// From a complete ticket. The match before it is left.
    MatchPtr Create(Ticket ticket);

private:
    const MatchServices _services;
    std::vector<MatchPtr> _matches;
};

} // namespace Chess::Online
