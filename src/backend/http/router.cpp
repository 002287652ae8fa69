/*
 * Matches a request's path, split into segments, against the registered routes or socket gates,
 * and runs what it finds. Whatever standard exception comes up on the way becomes a `Refusal`,
 * written in the form registered for the path's first segment. Routes are tried in the order they
 * were added, while gates are looked up by their exact path. Routes, gates and refusal writers
 * therefore have to be registered before the requests that need them.
 */
#include "backend/http/router.h"

namespace Chess::Backend {
namespace {

QStringList SegmentsOf(const QString& path) {
    // Empty parts are dropped, so "/users/42/" and "users//42" both give "users" and "42".
    return path.split('/', Qt::SkipEmptyParts);
}

// Gives the placeholders' values if the whole path fits, and none if it doesn't. The pattern
// "/users/{id}" with "users", "42" gives id = "42"; a pattern without placeholders gives an empty
// map, which still counts as a match.
std::optional<QMap<QString, QString>> Match(const QStringList& pattern, const QStringList& segments) {
    if (pattern.size() != segments.size()) {
        return std::nullopt;
    }
    QMap<QString, QString> placeholders;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i].startsWith('{')) {
            placeholders.insert(pattern[i].mid(1).chopped(1), segments[i]);
        } else if (pattern[i] != segments[i]) {
            return std::nullopt;
        }
    }
    return placeholders;
}

Refusal NoSuchResource() {
    return {Code::NotFound, "No such resource."};
}

} // namespace

void Router::Add(Method method, const QString& pattern, Handler handler) {
    _routes.push_back({method, SegmentsOf(pattern), std::move(handler)});
}

void Router::AddSocket(const QString& path, SocketGate gate) {
    _gates.insert(SegmentsOf(path), std::move(gate));
}

void Router::WriteRefusalsWith(const QString& firstSegment, RefusalWriter writer) {
    _refusalWriters.insert(firstSegment, std::move(writer));
}

Response Router::Answer(Request request) {
    try {
        if (request.RawBody.size() > MaxBodyBytes) {
            throw Refusal(Code::ResourceExhausted, "The body is too large.");
        }
        const Route& route = Find(request);
        Response response;
        // The handler runs inside the database's atomic section and the catch is outside it, so an
        // exception leaves that section before it becomes a response.
        _database.Atomically([&] { response = route.Handle(request); });
        return response;
    } catch (const std::exception&) {
        return Refuse(request, Refusal::ForCurrentError());
    }
}

std::variant<Router::SocketTaker, Response> Router::Upgrade(const Request& request) {
    try {
        if (!_gates.contains(request.Segments)) {
            throw NoSuchResource();
        }
        // The check above matters here as well: `[]` on a missing key would insert an empty gate.
        return _gates[request.Segments](request);
    } catch (const std::exception&) {
        return Refuse(request, Refusal::ForCurrentError());
    }
}

// The first fit wins, so "/users/me" must be added before "/users/{id}" to be reached. A path that
// fits with another verb is passed over and may end as not found.
const Router::Route& Router::Find(Request& request) const {
    for (const Route& route : _routes) {
        if (auto placeholders = Match(route.Pattern, request.Segments);
            placeholders && route.Verb == request.Verb) {
            request.Placeholders = std::move(*placeholders);
            return route;
        }
    }
    throw NoSuchResource();
}

Response Router::Refuse(const Request& request, const Refusal& refusal) const {
    // An empty path has no first segment and gets the fallback writer. That one must be set, since
    // calling an empty function throws.
    const RefusalWriter write = _refusalWriters.value(request.Segments.value(0), _refusalWriters.value(""));
    return {refusal.HttpStatus(), write(refusal)};
}

} // namespace Chess::Backend
