#pragma once

#include "backend/http/request.h"
#include "backend/storage/database.h"

class QWebSocket;

namespace Chess::Backend {

/// Finds the handler of a request. Features use it through `RestApi` and `GameApi`, which authenticate.
class Router {
public:
    using Handler = std::function<Response(const Request&)>;
    using RefusalWriter = std::function<Json(const Refusal&)>;
    /// Takes an opened socket, which deletes itself once closed.
    using SocketTaker = std::function<void(QWebSocket&)>;
    /// Decides, before the upgrade, who gets a socket. It may refuse.
    using SocketGate = std::function<SocketTaker(const Request&)>;

    static constexpr qsizetype MaxBodyBytes = 1024 * 1024;

    explicit Router(Database& database) : _database(database) {}

    /// A segment of the pattern in braces, as in "/users/{id}", matches any text.
    void Add(Method method, const QString& pattern, Handler handler);
    void AddSocket(const QString& path, SocketGate gate);
    /// Sets the form of refusals below a first path segment; below the empty one, that of all others.
    void WriteRefusalsWith(const QString& firstSegment, RefusalWriter writer);

    Response Answer(Request request);
    std::variant<SocketTaker, Response> Upgrade(const Request& request);

private:
    struct Route {
        Method Verb;
        QStringList Pattern;
        Handler Handle;
    };

    const Route& Find(Request& request) const;
    Response Refuse(const Request& request, const Refusal& refusal) const;

    Database& _database;
    std::vector<Route> _routes;
    QMap<QStringList, SocketGate> _gates;
    QMap<QString, RefusalWriter> _refusalWriters;
};

} // namespace Chess::Backend
