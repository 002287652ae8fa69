#pragma once

#include "runtime/clock.h"

#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace Chess::Online {

namespace HttpMethod {
constexpr auto Get = "GET";
constexpr auto Post = "POST";
constexpr auto Put = "PUT";
constexpr auto Delete = "DELETE";
} // namespace HttpMethod

struct HttpRequest {
    QByteArray Method;
    QUrl Url;
    std::map<QByteArray, QByteArray> Headers;
    /// JSON; none is sent when it is empty.
    QByteArray Body;
    Duration Timeout{};
};

/// How the exchange ended. `Completed` says nothing of the status.
enum class HttpOutcome { Completed, Error, TimedOut, Aborted };

struct HttpResponse {
    HttpOutcome Outcome = HttpOutcome::Completed;
    /// Why it did not complete. Never holds the URL, where a secret may stand.
    QString ErrorMessage;
    /// 0 when no response arrived.
    int Status = 0;
    QByteArray ContentType;
    QByteArray Date;
    QByteArray Body;

    bool IsSuccessful() const { return Outcome == HttpOutcome::Completed && Status >= 200 && Status < 300; }
};

/// Whether an error message says that the server could not be reached at all.
bool MeansUnreachable(const QString& errorMessage);

/// Sends JSON requests. It follows no redirect, ignores no certificate error, and speaks plain HTTP only to
/// this computer.
class HttpClient : public LifetimeOwner {
public:
    static constexpr qint64 MaxResponseBytes = 8 * 1024 * 1024;

    explicit HttpClient(Clock& clock);
    ~HttpClient();

    /// Fails only by cancellation, which wins over a time-out of the same moment.
    Task<HttpResponse> Send(HttpRequest request, std::stop_token token);

private:
    QNetworkReply* Start(const HttpRequest& request);

    Clock& _clock;
    std::unique_ptr<QNetworkAccessManager> _network;
};

} // namespace Chess::Online
