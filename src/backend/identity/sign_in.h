#pragma once

#include "backend/http/address_rate.h"
#include "backend/rest/rest_api.h"

namespace Chess::Backend {

/// The identity service: anonymous sign-in, sign-in with a custom token, and new ID tokens.
/// It stores nothing: holding a refresh token is what makes a device that user.
class SignIn {
public:
    /// New anonymous identities that one address may have at once, and then each second.
    static constexpr int NewIdentitiesAtOnce = 20;
    static constexpr int NewIdentitiesPerSecond = 2;

    SignIn(RestApi& api, Tokens& tokens, Clock& clock);

private:
    Json Grant(const QString& userId) const;

    Tokens& _tokens;
    AddressRate _newIdentities;
};

} // namespace Chess::Backend
