// The half of `Service` that runs requests.

#include "core/log/bool_text.h"
#include "core/log/log.h"
#include "online/client/socket/socket_state.h"
#include "online/service/service.h"
#include "platform/identity.h"
#include "runtime/cancellation.h"

namespace Chess::Online {
namespace {

constexpr int IdentityNetworkErrorCode = 19;

// Decides whether another attempt may help. A cancellation counts only when the attempt's own
// time-out has fired; with `hasTimedOut` false it came from elsewhere and has to end the request.
bool IsNetworkException(const std::exception_ptr& error, bool hasTimedOut) {
    if (ErrorAs<OperationCanceledException>(error)) {
        return hasTimedOut;
    }
    if (const auto identityError = ErrorAs<IdentityException>(error)) {
        return identityError->ErrorCode == IdentityNetworkErrorCode;
    }
    if (ErrorAs<ApiException>(error)) {
        return MeansUnreachable(Describe(error));
    }
    if (ErrorAs<WebSocketException>(error)) {
        using namespace SocketErrorText;
        // The whole text has to match one of these three, case included. They speak of the match
        // or channel asked for rather than of the connection, so they end the request, while other
        // socket errors allow a retry.
        return !QStringList{InvalidMatchId, MatchNotFound, InvalidChannelTarget}.contains(Describe(error));
    }
    return ErrorAs<NetworkException>(error) || ErrorAs<WrongStateException>(error) ||
           ErrorAs<FirebaseIdTokenNotFoundException>(error);
}

} // namespace

Task<> Service::ExecCallerAsync(Attempt attempt, std::stop_token token, TryOptions options) {
    Log::Info("Service.Try", this);
    // After every wait the token is tested: its owner, whom the caller may refer to, could be gone.
    if (!_initialized.IsDone()) {
        co_await _initialized.Wait(token);
    }
    const Duration connectLimit(
        options.WaitUntilConnectedMs.value_or(_config.onlineRequestWaitUntilConnectedMs));
    if (connectLimit > 0ms) {
        co_await AwaitConnect(connectLimit);
        ThrowIfCanceled(token);
    }
    const Duration timeLimit(options.TimeoutMs.value_or(_config.onlineRequestTimeoutMs));
    // The count falls only after `HandleException` has returned. With 2 retries it is handed 2, 1
    // and 0 and raises at 0, so there are three attempts at most; a count of zero or less still
    // gives one.
    for (int retries = options.Retries.value_or(_config.onlineRequestRetries);; --retries) {
        // Started before the request's own time-out of the same length, so it fires first; only this one
        // leads to another attempt.
        CancellationSource timeout;
        timeout.CancelAfter(_clock, timeLimit, TimeBase::Real);
        const CancellationSource running({token, timeout.Token(), Lifetime()});
        try {
            co_return co_await attempt(running.Token());
        } catch (const std::exception&) {
            // Asks the time-out's own source and not `running`, which also stops for the caller's
            // token or the end of the service.
            HandleException(std::current_exception(), retries, timeout.IsCanceled());
        }
        // A network failure can be cleared for a retry although the token has stopped meanwhile;
        // this test keeps the caller from being called again.
        ThrowIfCanceled(token);
    }
}

Task<> Service::AwaitConnect(Duration limit) {
    Forget(ConnectAsync());
    CancellationSource wait;
    wait.CancelAfter(_clock, limit, TimeBase::Real);
    try {
        // Tested before the first wait, since the socket may be up already and no further signal
        // need come.
        while (!IsConnected()) {
            co_await WaitForSignal(*this, &Service::OnConnected, wait.Token());
        }
    } catch (const OperationCanceledException&) {
        // Raised before the first attempt, outside the `try` of `ExecCallerAsync`, so a wait that
        // runs out ends the request without using any retries.
        throw NoInternetException(std::current_exception());
    }
}

/// Returns if the attempt is to be repeated, and otherwise raises the failure of the request.
void Service::HandleException(const std::exception_ptr& error, int retries, bool hasTimedOut) const {
    if (ErrorAs<NoInternetException>(error)) {
        std::rethrow_exception(error);
    }
    const QString text = DescribeFully(error);
    const bool isNetworkException = IsNetworkException(error, hasTimedOut);
    Log::Warning(Format("_isNetworkException(): {0} because {1}", BoolText(isNetworkException), text), this);
    if (isNetworkException) {
        if (retries > 0) {
            return;
        }
        Log::Error("_handleException(): throw new NoInternetException()", this);
        throw NoInternetException(error);
    }
    // Time-outs have left as network failures above, so this cancellation goes on unwrapped.
    if (ErrorAs<OperationCanceledException>(error)) {
        Log::Error("_handleException(): operation has been cancelled, rethrow: " + text, this);
        std::rethrow_exception(error);
    }
    Log::Error("_handleException(): rethrow as OnlineOperationException: " + text, this);
    throw OnlineOperationException(error);
}

} // namespace Chess::Online
