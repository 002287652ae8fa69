#pragma once

#include "online/protocol/record.h"

namespace Chess::Online {

/// The values of `ApiError::Type` that the game tells apart. They are names, not addresses to visit.
namespace ApiErrorType {
constexpr auto UnsupportedClientVersion =
    "https://chess.invalid/api/problems/general-errors/unsupported-client-version";
constexpr auto RegistrationIncomplete =
    "https://chess.invalid/api/problems/general-errors/account-registration-incomplete";
constexpr auto NotFound = "https://chess.invalid/api/problems/general-errors/not-found";
} // namespace ApiErrorType

/// Why a request failed.
struct ApiError {
    /// The HTTP status; 0 when no response arrived.
    int Status = 0;
    QString Title;
    QString Details;
    QString Type;
    QString GameId;

    bool operator==(const ApiError&) const = default;
    void VisitMembers(auto& visit) {
        visit("status", Status);
        visit("title", Title);
        visit("details", Details);
        visit("type", Type);
        visit("game_id", GameId);
    }
};

} // namespace Chess::Online
