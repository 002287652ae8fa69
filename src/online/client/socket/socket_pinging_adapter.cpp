/*
 * Sends the game server's JSON ping and judges the connection by the pong. The keep-alive loop
 * counts misses in a row and gives the connection up at the limit, while CheckConnection() sends a
 * single ping with timeouts of its own. A pong settles whichever of the two is waiting, since
 * OnMessage() doesn't tell which ping it answers.
 */
#include "online/client/socket/socket_pinging_adapter.h"

#include "core/log/bool_text.h"
#include "core/log/log.h"
#include "online/protocol/online_errors.h"
#include "runtime/cancellation.h"

namespace Chess::Online {
namespace {

constexpr auto PingMessage = R"({"ping":{}})";

bool IsPong(const QString& text) {
    // The text search spares most messages a parse. The parse then rules out those that merely
    // contain the word: {"pong":{}} counts, a chat line saying "pong" doesn't.
    const auto message = text.contains("pong") ? TryParseJson(text.toUtf8()) : std::nullopt;
    return message && !MemberOr<Json>(*message, "pong").is_null();
}

} // namespace

SocketPingingAdapter::SocketPingingAdapter(const Config& config, Clock& clock)
    : WebSocketAdapter(clock, {.KeepAliveInterval = std::chrono::seconds(config.socketPingIntervalSec),
                               .SendTimeout = std::chrono::seconds(config.socketSendTimeoutSec),
                               .MaxMessageReadSize = MaxMessageReadSize}),
      _config(config), _clock(clock) {
    connect(this, &WebSocketAdapter::Received, this, &SocketPingingAdapter::OnMessage);
}

void SocketPingingAdapter::SetPingEnabled(bool isEnabled) {
    if (!isEnabled) {
        // A cycle that has sent its ping still counts it; the next stop test ends the loop.
        _isPingEnabled = false;
        // If the keep-alive is switched off and on during a delay, the old loop wakes with
        // generation 0, finds 1 and ends, so two loops never go on pinging side by side.
        ++_pingGeneration;
    } else if (!_isPingEnabled && IsConnected()) {
        _isPingEnabled = true;
        Forget(KeepAlive(_pingGeneration));
    }
}

Task<> SocketPingingAdapter::KeepAlive(int generation) {
    while (!HandlePingCancelled(generation)) {
        co_await _clock.Delay(std::chrono::seconds(_config.socketPingIntervalSec), Lifetime());
        if (HandlePingCancelled(generation)) {
            break;
        }
        const bool isAnswered = co_await PingOnce();
        // A check that is waiting gets this result too, even a miss, before its own timeout is
        // out.
        ResolveConnectionCheck(isAnswered);
        if (!isAnswered) {
            CountMiss();
        }
    }
}

bool SocketPingingAdapter::HandlePingCancelled(int generation) {
    const bool isCancelled = generation != _pingGeneration || !IsConnected();
    if (isCancelled) {
        _failedCount = 0;
    }
    return isCancelled;
}

Task<bool> SocketPingingAdapter::PingOnce() {
    // The local copy and `_pong` share one completion, through which OnMessage() reaches this
    // wait. The timer starts before the send, so its time covers sending and answer together.
    const Completion<bool> pong = _pong = {};
    const Timer timeout = _clock.After(
        Duration(_config.socketPongReceiveTimeoutMs), [pong] { pong.TrySetResult(false); }, TimeBase::Real);
    try {
        co_await SendPing(Duration(_config.socketPingSendTimeoutMs));
    } catch (const NetworkException&) {
        pong.TrySetResult(false);
    } catch (const OperationCanceledException&) {
        // The ping is only slow: it may yet be answered.
    }
    co_return co_await pong.Wait(Lifetime());
}

void SocketPingingAdapter::CountMiss() {
    ++_failedCount;
    Log::Info(Format("did not receive pong ({0})", _failedCount), this, Log::Breadcrumb);
    // A pong in between sets the count back to 0. With a limit of 3, the third miss in a row
    // closes the socket; a limit of 0 is never met, as the first miss already counts 1.
    if (_failedCount == _config.socketMaxPingFails) {
        Log::Info("max ping fails reached. Closing socket", this, Log::Breadcrumb);
        GiveUp();
    }
}

void SocketPingingAdapter::GiveUp() {
    Log::Info("_notifyConnectionBroken()", this, Log::Breadcrumb);
    // Raised before the close: the up state unsubscribes on this signal, so the close that follows
    // isn't reported as a second loss.
    emit OnConnectionBroken();
    Close();
}

Task<> SocketPingingAdapter::SendPing(Duration timeout) {
    CancellationSource limit;
    limit.CancelAfter(_clock, timeout, TimeBase::Real);
    co_await Send(PingMessage, limit.Token());
}

Task<bool> SocketPingingAdapter::CheckConnection() {
    Log::Info("CheckConnection() called", this, Log::Breadcrumb);
    if (_probe) {
        Log::Info("CheckConnection() already in progress, awaiting completion", this, Log::Breadcrumb);
        co_return co_await _probe->Wait(Lifetime());
    }
    // Kept as a local copy, because `_probe` is cleared as soon as the check is settled.
    const Completion<bool> probe = _probe.emplace();
    const Timer timeout = _clock.After(
        Duration(_config.socketCheckConnectionPongReceiveTimeoutMs),
        [probe, this, alive = Lifetime()] {
            if (!alive.stop_requested()) {
                FailConnectionCheck(probe, "pong receive timeout");
            }
        },
        TimeBase::Real);
    // Not awaited, so that a pong or the timeout can settle the check while the send is still
    // pending.
    Forget(SendProbe(probe));
    co_return co_await probe.Wait(Lifetime());
}

Task<> SocketPingingAdapter::SendProbe(Completion<bool> probe) {
    try {
        co_await SendPing(Duration(_config.socketCheckConnectionPingSendTimeoutMs));
    } catch (const std::exception& error) {
        FailConnectionCheck(probe, Format("exception: {0}", error.what()));
    }
}

void SocketPingingAdapter::ResolveConnectionCheck(bool result) {
    // Emptied before the result is set, so that a caller who resumes at once can start a new
    // check.
    if (const auto probe = std::exchange(_probe, std::nullopt)) {
        Log::Info(Format("_resolveConnectionCheck(): CheckConnection() resolved => {0}", BoolText(result)),
                  this, Log::Breadcrumb);
        probe->TrySetResult(result);
    }
}

void SocketPingingAdapter::FailConnectionCheck(Completion<bool> probe, const QString& reason) {
    // A probe that is already settled is left alone; otherwise its late timeout would clear a
    // newer one from `_probe`.
    if (!probe.IsDone()) {
        Log::Info(Format("CheckConnection() {0}, return false", reason), this, Log::Breadcrumb);
        _probe.reset();
        probe.TrySetResult(false);
    }
}

void SocketPingingAdapter::OnMessage(const QString& text) {
    if (IsPong(text)) {
        _failedCount = 0;
        _pong.TrySetResult(true);
        ResolveConnectionCheck(true);
    }
}

} // namespace Chess::Online
