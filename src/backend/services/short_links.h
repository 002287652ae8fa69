#pragma once

#include "backend/rest/rest_api.h"

namespace Chess::Backend {

/// Short links: "/links" gives a signed-in user the code of a link, and "/links/{code}" gives it back.
class ShortLinks {
public:
    ShortLinks(RestApi& api, Database& database);

private:
    Json Shorten(const User& caller, const Request& request);
    Json Resolve(const Request& request);

    Database& _database;
};

} // namespace Chess::Backend
