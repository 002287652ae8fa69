/*
 * Keeps one match joined over the service's socket and carries its traffic both ways. Match states
 * pass through the ProtobufProcessor into the queue, and requests leave through SendRequest. A
 * join binds the socket's handlers first, and then sends ready if that is still owed; if it fails,
 * the archive may supply the game through the same processor. Shared flags tie this together: once
 * the processor or Leave has set _gameFinished, later joins and requests are refused.
 */
#include "online/match/session/connector.h"

#include "account/signed_in/account.h"
#include "core/log/log.h"
#include "online/match/protocol/protobuf_processor.h"
#include "online/match/session/queue.h"
#include "online/protocol/online_errors.h"
#include "online/service/service.h"
#include "platform/application_info.h"
#include "platform/crash_reporter.h"

namespace Chess::Online {

namespace {

constexpr int FirstErrorStatus = 400;

} // namespace

Connector::Connector(Ticket ticket, Queue& messageQueue, const MatchServices& services)
    : _ticket(std::move(ticket)), _messageQueue(messageQueue), _services(services),
      _protobufProcessor(std::make_unique<ProtobufProcessor>(services.Crashes)) {
    _protobufProcessor->OnMessageReceived = [this](MessageEnvelope envelope) {
        _messageQueue.Enqueue(std::move(envelope));
    };
    _protobufProcessor->OnGameFinished = [this] { _gameFinished = true; };
    _protobufProcessor->OnGameActivated = [this] { _gameActivated = true; };
}

// Defined here because the header only declares ProtobufProcessor, and the unique_ptr needs the
// whole type to delete it.
Connector::~Connector() = default;

Task<bool> Connector::Join(bool fallbackToArchive, std::stop_token token) {
    Log::Info("Join(): " + GameId(), this);
    if (RefuseIfFinished("Join") || token.stop_requested()) {
        co_return false;
    }
    // This join has the last word on whether the game is over.
    const std::stop_token archiveToken = _archiveLoad.Restart({token});
    const CancellationSource attempt({token, Lifetime()});
    const bool isJoined = co_await _services.OnlineService.Try(
        [this](SocketClient& socket, std::stop_token each) { return JoinServerMatch(socket, each); },
        attempt.Token());
    if (isJoined) {
        // Ready is owed at first and again after each disconnection. The exchange uses the debt
        // up, so a second join without a drop in between sends none.
        if (std::exchange(_shouldSendReadyAfterJoin, false)) {
            Log::Info("Join(): joined Nakama match => SendReady()", this, Log::Breadcrumb);
            co_await SendReady(token);
        }
    } else if (fallbackToArchive) {
        Log::Info("Join(): Nakama match join error => asking games archive", this, Log::Breadcrumb);
        Forget(ReplayFromArchive(archiveToken));
    } else {
        Log::Error("Join(): Nakama match join error", this, Log::Breadcrumb);
        ReportFailedJoin();
    }
    // True may also mean that the archive is still being asked: a failed join with the fallback
    // gives false || true. If the archive fails too, the delegate hears it from ReportFailedJoin.
    co_return isJoined || fallbackToArchive;
}

Task<bool> Connector::Leave(std::stop_token token) {
    Log::Info("Leave()", this);
    // These steps come before the await. Destroying the context object disconnects the handlers,
    // and the flag turns away a join or request made while the server is being told.
    _socketHandlers.reset();
    _archiveLoad.Cancel();
    _gameFinished = true;
    const CancellationSource attempt({token, Lifetime()});
    // Match::LeaveAndDispose disposes after awaiting this, so a failure must come back as false:
    // an exception would skip the disposal.
    try {
        co_return co_await _services.OnlineService.Try(
            [this](SocketClient& socket, std::stop_token each) { return LeaveServerMatch(socket, each); },
            attempt.Token());
    } catch (const std::exception&) {
        co_return false;
    }
}

Task<bool> Connector::Request(QString name, MatchRequest request, std::stop_token token, QString logDetail) {
    Log::Info(name + "()" + logDetail, this);
    if (RefuseIfFinished(name)) {
        return CompletedTask(false);
    }
    // SendReady goes round this test, since ready belongs to the time before the game is active.
    if (!_gameActivated) {
        Log::Error(name + "(): game is inactive, call aborted", this);
        return CompletedTask(false);
    }
    return SendRequest(std::move(request), std::move(token));
}

bool Connector::RefuseIfFinished(const QString& name) const {
    if (_gameFinished) {
        Log::Error(name + "(): game is finished, call aborted", this);
    }
    return _gameFinished;
}

Task<bool> Connector::JoinServerMatch(SocketClient& socket, std::stop_token token) {
    // Tested again because the game may have ended since Join looked, before the service handed
    // over a socket.
    if (token.stop_requested() || _gameFinished) {
        co_return false;
    }
    const TextMap metadata{{"client_name", _services.Application.ProductName},
                           {"client_version", _services.Application.Version}};
    try {
        // Bound before the join is sent, so that match states arriving ahead of its answer are
        // heard.
        BindSocketHandlers(socket);
        _isJoined = true;
        const JoinedMatch match = co_await socket.JoinMatchAsync(MatchId(), metadata, token);
        // LeaveServerMatch may have cleared the flag during the await, so the flag is passed here
        // rather than true.
        socket.Ping(_isJoined);
        Log::Info("_joinNakama(): Joined Nakama match: " + match.Id, this, Log::Breadcrumb);
        co_return true;
    } catch (const std::exception& error) {
        Log::Error(Format("_joinNakama(): Could not join Nakama match: {0}", error.what()), this,
                   Log::Breadcrumb);
        Log::RecordException(error);
        _isJoined = false;
        co_return false;
    }
}

Task<bool> Connector::LeaveServerMatch(SocketClient& socket, std::stop_token token) {
    socket.Ping(false);
    // A leave without a join, or a second one, asks nothing of the server and still answers true.
    if (std::exchange(_isJoined, false)) {
        co_await socket.LeaveMatchAsync(MatchId(), token);
    }
    co_return true;
}

void Connector::BindSocketHandlers(const SocketClient& socket) {
    // A rejoin comes through here again. Connecting twice would process each match state twice.
    if (_socketHandlers) {
        return;
    }
    const QObject* context = &_socketHandlers.emplace();
    QObject::connect(&socket.On(), &SocketRtsEvents::ReceivedMatchState, context,
                     [this](const MatchState& state) {
                         CallAndReport([&] { _protobufProcessor->Process(state, MatchId()); });
                     });
    const auto lost = [this] { HandleConnectionChange(false); };
    QObject::connect(&socket, &SocketClient::OnDisconnectedExpectedly, context, lost);
    QObject::connect(&socket, &SocketClient::OnDisconnectedUnexpectedly, context, lost);
    // A join that had to connect first needs no second one.
    const auto regained = [this] {
        // After a drop _isJoined can still be true, so _wasDisconnected is what lets the rejoin
        // through. Joined and never dropped, the signal is ignored.
        if (!_isJoined || _wasDisconnected) {
            HandleConnectionChange(true);
        }
    };
    QObject::connect(&socket, &SocketClient::OnConnected, context, regained);
}

void Connector::HandleConnectionChange(bool isConnected) {
    Log::Info(isConnected ? "Connected" : "Disconnected", this);
    // Or-ed, so that regaining the connection doesn't wipe out a ready still owed: true stays true
    // until Join uses it up.
    _shouldSendReadyAfterJoin |= !isConnected;
    _wasDisconnected = !isConnected;
    if (OnConnectionChanged) {
        CallAndReport([&] { OnConnectionChanged(isConnected); });
    }
    if (isConnected) {
        Forget(Join(true, {}));
    }
}

Task<bool> Connector::SendReady(std::stop_token token) {
    Log::Info("SendReady()", this);
    // After a reconnection in a running game, Join still calls this, and _gameActivated keeps a
    // second ready from going out.
    const bool isRefused = RefuseIfFinished("SendReady") || _gameActivated;
    return isRefused ? CompletedTask(false) : SendRequest(CreateReadyRequest(), std::move(token));
}

Task<bool> Connector::SendRequest(MatchRequest request, std::stop_token token) {
    if (token.stop_requested()) {
        co_return false;
    }
    const CancellationSource attempt({token, Lifetime()});
    bool isSent = false;
    const auto send = [&](SocketClient& socket, std::stop_token each) {
        // Read when the socket is at hand, not when the request was made. If the match isn't
        // joined by then, nothing is sent and the answer is false.
        isSent = _isJoined;
        return isSent ? socket.SendMatchStateAsync(MatchId(), request.OpCode, request.Bytes, {}, each)
                      : CompletedTask();
    };
    try {
        co_await _services.OnlineService.Try(send, attempt.Token());
        co_return isSent;
    } catch (const std::exception&) {
        Log::Error("Could not send request to nakama: " + DescribeFully(std::current_exception()));
        co_return false;
    }
}

Task<> Connector::ReplayFromArchive(std::stop_token token) {
    try {
        if (const auto game = co_await LoadArchivedGame(token); game && !token.stop_requested()) {
            _protobufProcessor->ProcessArchivedGame(*game);
            co_return;
        }
    } catch (const std::exception&) {
        // A load that fails ends as one that finds nothing: the match hears that the join failed, or it
        // would wait for a game that never comes.
        Log::Error("The archived game could not be loaded: " + DescribeFully(std::current_exception()), this,
                   Log::Breadcrumb);
    }
    // A stopped load ends in silence: after Leave, for one, a failed join no longer concerns the
    // match.
    if (!token.stop_requested()) {
        ReportFailedJoin();
    }
}

Task<std::optional<ArchivedGameData>> Connector::LoadArchivedGame(std::stop_token token) {
    const auto load = [this](ApiClient& api, std::stop_token each) {
        const QString userId = _services.Account.Fruid();
        if (userId.isEmpty()) {
            throw OperationCanceledException(
                qUtf8Printable("_getArchivedGameData(" + GameId() + "): userId is null, aborting"));
        }
        return api.GetArchivedGame(userId, GameId(), each);
    };
    for (int attempt = 0; attempt < LoadAttempts; ++attempt) {
        // The wait comes before the first attempt too, so the three requests start after 3, 6 and
        // 9 seconds at the earliest.
        co_await _services.Time.Delay(FetchInterval, token);
        try {
            co_return co_await _services.OnlineService.Try(load, token);
        } catch (const OnlineOperationException& error) {
            // Only an answer from the API is weighed here. Other failures are thrown on to
            // ReplayFromArchive without another attempt.
            const auto refusal = ErrorAs<ApiException>(error.Inner());
            if (!refusal) {
                throw;
            }
            // An answer without a record counts as one that isn't there yet.
            if (refusal->Error.Status != RetryLoadHttpStatusCode &&
                refusal->Error.Status >= FirstErrorStatus) {
                co_return std::nullopt;
            }
        }
    }
    const QString exceeded = "Archived game max load attempts exceeded";
    _services.Crashes.AddBreadcrumb(exceeded);
    Log::Error(exceeded);
    co_return std::nullopt;
}

void Connector::ReportFailedJoin() {
    // Goes straight to the delegate, past the queue and whatever still waits in it.
    if (IMatchMessageQueueDelegate* delegate = _messageQueue.MatchDelegate()) {
        delegate->OnMessageMatchJoinFailedDelegate();
    }
}

} // namespace Chess::Online
