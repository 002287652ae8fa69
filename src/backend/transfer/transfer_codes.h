#pragma once

#include "backend/rest/rest_api.h"

namespace Chess::Backend {

/// "/sign-in-tokens": a code that lets another device sign in as the user and fetch the saved game.
/// It works until it expires, so that a transfer that breaks off can be tried again.
class TransferCodes {
public:
    static constexpr Duration Lifetime = 24h;

    TransferCodes(RestApi& api, Database& database, Tokens& tokens, Clock& clock);

private:
    Json Create(const User& caller, const Request& request);
    Json Redeem(const Request& request);

    Database& _database;
    Tokens& _tokens;
    Clock& _clock;
};

} // namespace Chess::Backend
