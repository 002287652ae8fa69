#pragma once

#include "backend/rest/rest_api.h"

namespace Chess::Backend {

/// The identity service: anonymous sign-in, sign-in with a custom token, and new ID tokens.
/// It stores nothing: holding a refresh token is what makes a device that user.
class SignIn {
public:
    SignIn(RestApi& api, Tokens& tokens);

private:
    Json Grant(const QString& userId) const;

    Tokens& _tokens;
};

} // namespace Chess::Backend
