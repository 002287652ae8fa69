/*
 * Pairs an answer's data with its error, and hands each member to a visitor under its wire name.
 * Both are optional, so check before reading either.
 */
#pragma once

// The envelope of every REST answer.

#include "online/protocol/api_error.h"
#include "online/protocol/ranking_records.h"

namespace Chess::Online {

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
        // This method hides the base's, so without the call the data and error would not be
        // visited.
        ApiResponse<T>::VisitMembers(visit);
        visit("requested_rank", RequestedActorEloRankingEntry);
        visit("included", Included);
    }
};

} // namespace Chess::Online
