/*
 * Sends one HTTP request per call and reports how it ended as an `HttpResponse`, keeping
 * exceptions for cancellation. The finished reply, the size check and the timer all write to one
 * `Completion`, where the first result stands. The kind of error is passed on as a word inside the
 * message, which `MeansUnreachable` later searches for, so the wording matters to callers.
 */
#include "online/client/transport/http_client.h"

#include "online/client/transport/url.h"
#include "runtime/cancellation.h"
#include "runtime/format.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace Chess::Online {
namespace {

constexpr auto ConnectFailure = "ConnectFailure";
constexpr auto NameResolutionFailure = "NameResolutionFailure";

const char* KindOf(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError:
        return NameResolutionFailure;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return ConnectFailure;
    case QNetworkReply::SslHandshakeFailedError:
        return "SecureChannelFailure";
    default:
        return "ReceiveFailure";
    }
}

HttpResponse ResponseOf(QNetworkReply& reply) {
    HttpResponse response{
        .Status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
        .ContentType = reply.rawHeader("Content-Type"),
        .Date = reply.rawHeader("Date"),
        .Body = reply.isOpen() ? reply.readAll() : QByteArray(),
    };
    // Qt numbers the errors of the connection first, and those that stand for a status after them.
    const auto error = reply.error();
    const bool isBroken = error != QNetworkReply::NoError && error <= QNetworkReply::UnknownNetworkError;
    // A 404 carries a Qt error too, but one numbered above the connection errors, so it stays
    // `Completed`. A connection that breaks after status 200 becomes `Error` and keeps that
    // status. Proxy errors are also numbered above, and the test for status 0 catches those that
    // come without a response.
    if (response.Status == 0 || isBroken) {
        response.Outcome = HttpOutcome::Error;
        response.ErrorMessage = Format("Error: {0} ({1})", KindOf(error),
                                       QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
    }
    return response;
}

} // namespace

// "Error: ConnectFailure (ConnectionRefusedError)" matches, while a failed TLS handshake does not.
// Nor does "The operation has timed out" from the timer in `Send`, although Qt's own
// `TimeoutError` does.
bool MeansUnreachable(const QString& errorMessage) {
    return errorMessage.contains(ConnectFailure) || errorMessage.contains(NameResolutionFailure);
}

HttpClient::HttpClient(Clock& clock) : _clock(clock), _network(std::make_unique<QNetworkAccessManager>()) {
    _network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

HttpClient::~HttpClient() = default;

Task<HttpResponse> HttpClient::Send(HttpRequest request, std::stop_token token) {
    ThrowIfCanceled(token);
    if (!IsSafeForSecrets(request.Url)) {
        co_return {HttpOutcome::Error, "Only a server on this computer may be reached without TLS"};
    }
    // The network manager owns the reply, so destroying the client deletes it as well. The
    // `QPointer` then becomes null and the guard below leaves it alone.
    const QPointer reply = Start(request);
    const auto release = qScopeGuard([reply] {
        // Destroying a reply ends its request. `abort` would race a failure already on its way from the
        // network's thread, and Qt complains of an error raised twice.
        if (reply) {
            reply->deleteLater();
        }
    });

    // Queued, so that whoever awaits this may do anything, even destroy the client.
    const Completion<HttpResponse> done;
    const auto onFinished = [reply, done] { done.TrySetResult(ResponseOf(*reply)); };
    const auto onProgress = [done](qint64 received, qint64 total) {
        // `total` is the announced size, or -1 if unknown. An announced 9 MiB is refused at the
        // first progress report; without an announcement the bytes received decide. Exactly 8 MiB
        // still passes.
        if (std::max(received, total) > MaxResponseBytes) {
            done.TrySetResult({HttpOutcome::Aborted, "The response is too large"});
        }
    };
    QObject::connect(reply, &QNetworkReply::finished, reply, onFinished, Qt::QueuedConnection);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, onProgress, Qt::QueuedConnection);
    const Timer timeout = _clock.After(
        request.Timeout,
        [done] { done.TrySetResult({HttpOutcome::TimedOut, "The operation has timed out"}); },
        TimeBase::Real);

    // The wait ends when the caller cancels or when the client is destroyed.
    const CancellationSource wait({token, Lifetime()});
    co_return co_await done.Wait(wait.Token());
}

QNetworkReply* HttpClient::Start(const HttpRequest& request) {
    QNetworkRequest message(request.Url);
    message.setRawHeader("Accept", "application/json");
    for (const auto& [name, value] : request.Headers) {
        message.setRawHeader(name, value);
    }
    if (!request.Body.isEmpty()) {
        message.setRawHeader("Content-Type", "application/json");
    }
    QNetworkReply* reply = request.Body.isEmpty()
                               ? _network->sendCustomRequest(message, request.Method)
                               : _network->sendCustomRequest(message, request.Method, request.Body);
    // The body is read only at the end, and Qt stops receiving once this buffer is full. It must
    // therefore hold more than the largest permitted response, or `onProgress` could never see one
    // go over the limit.
    reply->setReadBufferSize(2 * MaxResponseBytes);
    return reply;
}

} // namespace Chess::Online
