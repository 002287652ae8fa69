/*
 * Registers the login, session and account calls and answers them. Login and session refresh go
 * straight to the router and check the server key themselves, since their callers have no session
 * token to show yet; the other calls go through the API object, which turns the token into the
 * calling user first. Login and refresh both end in a fresh pair of tokens.
 */
#include "backend/game_server/accounts.h"

namespace Chess::Backend {
namespace {

constexpr qsizetype MaxFieldLength = 128;
constexpr qsizetype MaxIdsPerRequest = 1000;

} // namespace

Accounts::Accounts(const Options& options, Router& router, GameApi& api, Realtime& realtime, Tokens& tokens,
                   Users& users)
    : _options(options), _realtime(realtime), _tokens(tokens), _users(users) {
    router.Add(Method::Post, "/v2/account/authenticate/custom", [this](const Request& request) {
        CheckServerKey(request);
        return NewSession(LogIn(request));
    });
    router.Add(Method::Post, "/v2/account/session/refresh", [this, &api](const Request& request) {
        CheckServerKey(request);
        const QString token = request.Body().get<Online::RefreshRequest>().Token;
        // Asks for the refresh kind of token and loads the user anew, so a deleted account can't
        // renew its session.
        return NewSession(api.UserOf(SessionRefreshToken, token.toUtf8()));
    });
    api.Add(Method::Get, "/v2/account", [this](const User& caller, const Request&) {
        return Json(Online::ServerAccount{caller.ToServerUser(_realtime.IsOnline(caller.Id))});
    });
    api.Add(Method::Put, "/v2/account", [this](const User& caller, const Request& request) {
        Update(caller, request.Body().get<Online::UpdateAccountRequest>());
        return Json::object();
    });
    api.Add(Method::Get, "/v2/user", [this](const User&, const Request& request) { return LookUp(request); });
}

User Accounts::LogIn(const Request& request) const {
    // Registering has made the account. A login never does, or a device left behind would revive a deleted
    // one.
    return _users.Get(_tokens.Verify(IdToken, request.Body().get<Online::LoginRequest>().Id.toUtf8()));
}

void Accounts::CheckServerKey(const Request& request) const {
    // The key arrives as the user name of HTTP Basic with an empty password, hence the colon: for
    // the key abc, the decoded credentials must be "abc:" and nothing more.
    if (QByteArray::fromBase64(request.Credentials("Basic")) != _options.ServerKey.toUtf8() + ':') {
        throw Refusal(Code::Unauthenticated, "Server key invalid");
    }
}

Response Accounts::NewSession(const User& user) const {
    const Json claims{{"usn", user.Username}, {"vrs", Json::object()}};
    return {.Body = Online::SessionTokens{.Token = _tokens.Issue(SessionToken, user.GameId, claims),
                                          .RefreshToken =
                                              _tokens.Issue(SessionRefreshToken, user.GameId, claims)}};
}

void Accounts::Update(const User& caller, const Online::UpdateAccountRequest& change) {
    // A name left out stands for the present one, which then skips the showable check; an empty
    // one is refused.
    const QString username = change.Username.value_or(caller.Username);
    Require(!username.isEmpty(), "The user name is empty.");
    if (change.Username) {
        RequireShowable(username);
    }
    // The caller may turn up as the holder, so sending one's own name again passes.
    if (const auto holder = _users.FindByUsername(username); holder && holder->Id != caller.Id) {
        throw Refusal(Code::AlreadyExists, "The user name is taken.");
    }
    _users.Update(caller.Id, [&](User& user) {
        user.Username = Limited(username, MaxFieldLength);
        user.AvatarUrl = Limited(change.AvatarUrl.value_or(user.AvatarUrl), MaxFieldLength);
        user.LangTag = Limited(change.LangTag.value_or(user.LangTag), MaxFieldLength);
    });
}

Json Accounts::LookUp(const Request& request) const {
    const QStringList ids = request.QueryList("ids");
    Require(ids.size() <= MaxIdsPerRequest, "Too many ids.");
    Online::ServerUserList found;
    for (const QString& id : ids) {
        // An unknown id is left out, so the answer may hold fewer users than there were ids.
        if (const std::optional<User> user = _users.FindByGameId(id)) {
            found.Users.push_back(user->ToServerUser(_realtime.IsOnline(user->Id)));
        }
    }
    return found;
}

} // namespace Chess::Backend
