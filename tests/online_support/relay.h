#pragma once

#include "runtime/json.h"

#include <QTcpServer>
#include <QUrl>

#include <list>

namespace Chess::Testing {

struct RelayedRequest {
    QString Method;
    /// The path and the query, as encoded on the wire.
    QString Target;
    /// By lower-case name.
    QMap<QString, QString> Headers;
    QString Body;

    /// Such as `PUT /users/1 {"name":"Ada"}`.
    QString Line() const { return QString(Method + ' ' + Target + ' ' + Body).trimmed(); }
};

struct CannedReply {
    int Status = 200;
    QByteArray Body;
    QMap<QByteArray, QByteArray> Headers = {{"Content-Type", "application/json"}};
    /// Closes the connection halfway through the body.
    bool IsCutShort = false;
};

/// The network between one phone and the backend: it records what the phone sends, and fails on demand.
class Relay {
public:
    explicit Relay(QUrl server);
    ~Relay();

    QUrl Url() const;

    /// Connections stay open, and new ones are accepted, but nothing arrives until `Restore`.
    void Freeze() { _isFrozen = true; }
    /// Drops all connections and refuses new ones until `Restore`.
    void Cut();
    void Restore();
    /// Drops the connections that are open now.
    void DropConnections();

    /// Answers the next requests whose `Line` contains the text, in the server's stead.
    void Answer(const QString& text, CannedReply reply, int times = 1);
    /// Sends a text frame to the phone's realtime socket, as if from the server.
    void Inject(const QByteArray& text);

    /// The requests so far whose `Line` contains the text.
    int Count(const QString& text) const;

    /// All that the phone has sent, frozen or not.
    std::vector<RelayedRequest> Requests;
    QStringList Frames;

private:
    struct Link;

    void Accept();
    void ReadFromPhone(Link& link);
    bool TakeRequest(Link& link);
    bool TakeFrame(Link& link);
    void Flush(Link& link) const;

    const QUrl _server;
    QTcpServer _listener;
    quint16 _port = 0;
    bool _isFrozen = false;
    std::list<std::pair<QString, CannedReply>> _answers;
    std::list<Link> _links;
};

} // namespace Chess::Testing
