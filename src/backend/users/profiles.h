#pragma once

#include "backend/rest/rest_api.h"

namespace Chess::Backend {

/// "/users": registering, reading, changing and deleting a profile, and its highlights.
class Profiles {
public:
    Profiles(RestApi& api, Users& users);

private:
    Json Register(const QString& id, const Request& request);
    Json Change(const QString& id, const Request& request);
    Json List(const Request& request) const;
    void SetHighlights(const QString& id, const Request& request);

    Users& _users;
};

} // namespace Chess::Backend
