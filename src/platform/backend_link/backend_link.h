#pragma once

#include "platform/data_folder.h"
#include "runtime/json.h"
#include "runtime/task.h"

#include <QNetworkAccessManager>

namespace Chess {

/// Where the desktop's identity, remote configuration, push and links come from.
struct BackendAddress {
    QUrl Url;
    /// Keeps what this device stores about one backend apart from what it stores about another.
    QString Name = "local";
};

/// The backend refused a request, or didn't answer it. The message never holds the address.
class BackendLinkException : public std::runtime_error {
public:
    BackendLinkException(const QString& message, int httpStatus)
        : std::runtime_error(message.toStdString()), HttpStatus(httpStatus) {}

    /// 0 if no answer came.
    int HttpStatus;
};

/// Requests to one backend, and this device's notes about it.
class BackendLink : public LifetimeOwner {
public:
    BackendLink(BackendAddress address, DataFolder& folder);

    /// These give the answer's "data", or raise `BackendLinkException`.
    Task<Json> Get(QString path);
    Task<Json> Post(QString path, Json body, QString bearerToken = {});

    QNetworkRequest SocketRequest(const QString& path, const QString& bearerToken = {}) const;

    /// A note that is missing or damaged reads as an empty object.
    Json ReadNote(const QString& topic) const;
    void WriteNote(const QString& topic, const Json& note) const;

private:
    QNetworkRequest RequestFor(const QString& path, const QString& bearerToken) const;
    Task<Json> DataOf(QNetworkReply* started);
    QString FileOf(const QString& topic) const;

    BackendAddress _address;
    DataFolder& _folder;
    QNetworkAccessManager _network;
};

/// The member, if it is a text; else empty.
QString TextIn(const Json& object, const char* name);
/// Those members that are texts.
QMap<QString, QString> TextsIn(const Json& object);

} // namespace Chess
