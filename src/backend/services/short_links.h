#pragma once

#include "backend/http/address_rate.h"
#include "backend/rest/rest_api.h"

#include <QUrl>

namespace Chess::Backend {

/// Short links: "/links" gives a signed-in user the code of a link, and "/links/{code}" gives it back.
/// Each time a link is given back counts as one opening of it, which another feature may take up once.
class ShortLinks {
public:
    /// How long an opening can be taken up.
    static constexpr Duration OpeningLifetime = 24h;
    /// The openings of one link that are kept; older ones lapse.
    static constexpr int MaxOpenings = 20;
    /// Links that one address may make at once, and then each second.
    static constexpr int LinksAtOnce = 20;
    static constexpr int LinksPerSecond = 2;

    ShortLinks(RestApi& api, Database& database, Clock& clock);

    /// Takes up the oldest recent opening of a link that the user made and that `isWanted` accepts; false if
    /// there is none.
    bool TakeOpening(const QString& userId, const std::function<bool(const QUrl& link)>& isWanted);

private:
    Json Shorten(const User& caller, const Request& request);
    Json Resolve(const Request& request);
    void ForgetLapsedOpenings();

    Database& _database;
    Clock& _clock;
    AddressRate _newLinks;
};

} // namespace Chess::Backend
