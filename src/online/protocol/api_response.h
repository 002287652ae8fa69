#pragma once

// The envelope of every REST answer, and the problems it can carry.

#include "online/protocol/ranking_records.h"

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

template <class T>
struct ApiResponse {
    std::optional<T> Data;
    std::optional<ApiError> Error;

    void VisitMembers(auto& visit) {
        visit("data", Data);
        visit("error", Error);
    }
};

template <class T>
struct ApiResponseWithAdditionalFields : ApiResponse<T> {
    std::optional<EloRankingEntry> RequestedActorEloRankingEntry;
    std::optional<UserIncludedDto> Included;

    void VisitMembers(auto& visit) {
        ApiResponse<T>::VisitMembers(visit);
        visit("requested_rank", RequestedActorEloRankingEntry);
        visit("included", Included);
    }
};

} // namespace Chess::Online
