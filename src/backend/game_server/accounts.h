#pragma once

#include "backend/game_server/realtime.h"

namespace Chess::Backend {

/// The game server's login, session renewal, own account and user lookup.
class Accounts {
public:
    Accounts(const Options& options, Router& router, GameApi& api, Realtime& realtime, Tokens& tokens,
             Users& users);

private:
    User LogIn(const Request& request) const;
    void CheckServerKey(const Request& request) const;
    Response NewSession(const User& user) const;
    void Update(const User& caller, const Online::UpdateAccountRequest& change);
    Json LookUp(const Request& request) const;

    const Options& _options;
    Realtime& _realtime;
    Tokens& _tokens;
    Users& _users;
};

} // namespace Chess::Backend
