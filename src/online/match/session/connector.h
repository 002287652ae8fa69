#pragma once

#include "online/match/protocol/match_requests.h"
#include "online/protocol/match_records.h"
#include "runtime/cancellation.h"
#include "runtime/task.h"

namespace Chess {
struct ApplicationInfo;
class CrashReporter;
} // namespace Chess
namespace Chess::Accounts {
class Account;
}

namespace Chess::Online {

class ProtobufProcessor;
class Queue;
class Service;
class SocketClient;

/// What every match needs.
struct MatchServices {
    Service& OnlineService;
    Accounts::Account& Account;
    const ApplicationInfo& Application;
    Clock& Time;
    CrashReporter& Crashes;
};

/// One match's link to the game server. After a reconnection it joins again by itself, and if the game has
/// ended meanwhile, it takes the end from the archive.
class Connector : public LifetimeOwner {
public:
    static constexpr Duration FetchInterval = 3000ms;
    static constexpr int LoadAttempts = 3;
    static constexpr int RetryLoadHttpStatusCode = 404;

    Connector(Ticket ticket, Queue& messageQueue, const MatchServices& services);
    ~Connector();

    std::function<void(bool isConnected)> OnConnectionChanged;

    const QString& GameId() const { return _ticket.GameId; }

    /// Raises what `Service::Try` raises.
    Task<bool> Join(bool fallbackToArchive, std::stop_token token);
    /// From the call on nothing more is heard or sent.
    Task<bool> Leave(std::stop_token token);
    /// True once the socket has the request; refused unless the game is running. `name` is for the log.
    Task<bool> Request(QString name, MatchRequest request, std::stop_token token, QString logDetail = {});

private:
    QString MatchId() const { return _ticket.ServerConfiguration.value_or(ServerConfiguration()).MatchId; }
    bool RefuseIfFinished(const QString& name) const;
    Task<bool> JoinServerMatch(SocketClient& socket, std::stop_token token);
    Task<bool> LeaveServerMatch(SocketClient& socket, std::stop_token token);
    void BindSocketHandlers(const SocketClient& socket);
    void HandleConnectionChange(bool isConnected);
    Task<bool> SendReady(std::stop_token token);
    Task<bool> SendRequest(MatchRequest request, std::stop_token token);
    Task<> ReplayFromArchive(std::stop_token token);
    Task<std::optional<ArchivedGameData>> LoadArchivedGame(std::stop_token token);
    void ReportFailedJoin();

    const Ticket _ticket;
    Queue& _messageQueue;
    const MatchServices _services;
    const std::unique_ptr<ProtobufProcessor> _protobufProcessor;
    /// The context of the socket's handlers.
    std::optional<QObject> _socketHandlers;
    CancellationSource _archiveLoad;
    /// From when the join is sent, so that a leave can follow it before its answer.
    bool _isJoined = false;
    bool _wasDisconnected = false;
    bool _gameFinished = false;
    bool _gameActivated = false;
    bool _shouldSendReadyAfterJoin = true;
};

} // namespace Chess::Online
