#pragma once

// The REST API's users and the codes that move an account to another device.

#include "online/protocol/record.h"

namespace Chess::Online {

struct UserGoldenFrameDto {
    QString GrantSource;
    /// Unix seconds.
    int ExpiresAt = 0;

    bool operator==(const UserGoldenFrameDto&) const = default;
    void VisitMembers(auto& visit) {
        visit("grant_source", GrantSource);
        visit("expires_at", ExpiresAt);
    }
};

/// What anybody may see of a player.
struct UserProfileDto {
    /// The user id at the identity service and the REST API.
    QString Fruid;
    /// The user id at the game server.
    QString NakamaId;
    QString Name;
    int AvatarId = 0;
    QString CountryCode;
    bool Vip = false;
    std::optional<UserGoldenFrameDto> GoldenFrame;

    bool operator==(const UserProfileDto&) const = default;
    void VisitMembers(auto& visit) {
        visit("uid", Fruid);
        visit("nakama_id", NakamaId);
        visit("name", Name);
        visit("avatar_id", AvatarId);
        visit("country_code", CountryCode);
        visit("vip", Vip);
        visit("golden_frame", GoldenFrame);
    }
};

/// The metadata of a game-server user.
struct FriendMetadataDto {
    QString Fruid;
    int AvatarId = 0;
    bool Vip = false;
    std::optional<UserGoldenFrameDto> GoldenFrame;

    bool operator==(const FriendMetadataDto&) const = default;
    void VisitMembers(auto& visit) {
        visit("fruid", Fruid);
        visit("avatar_id", AvatarId);
        visit("vip", Vip);
        visit("golden_frame", GoldenFrame);
    }
};

/// The body that creates or updates a user.
struct UserProfileBody {
    QString Name;
    int AvatarId = 0;
    QString CountryCode;

    bool operator==(const UserProfileBody&) const = default;
    void VisitMembers(auto& visit) {
        visit("name", Name);
        visit("avatar_id", AvatarId);
        visit("country_code", CountryCode);
    }
};

struct RatingDto {
    static constexpr auto Elo = "elo";
    static constexpr auto Xp = "xp";

    int Score = 0;
    QString RatingId;

    bool operator==(const RatingDto&) const = default;
    void VisitMembers(auto& visit) {
        visit("score", Score);
        visit("rating_id", RatingId);
    }
};

struct HighestReachedCpuLevelDto {
    int Level = 0;
    /// 1 when that level was won, 0 when it was drawn.
    int Reason = 0;

    bool operator==(const HighestReachedCpuLevelDto&) const = default;
    void VisitMembers(auto& visit) {
        visit("level", Level);
        visit("reason", Reason);
    }
};

struct ChallengesProgressDto {
    int Completed = 0;
    int Total = 0;

    bool operator==(const ChallengesProgressDto&) const = default;
    void VisitMembers(auto& visit) {
        visit("completed", Completed);
        visit("total", Total);
    }
};

struct RoomWithMostWinsDto {
    /// Absent when the record leaves it out, which is not the same as empty.
    std::optional<QString> Id;
    int WinsCount = 0;

    bool operator==(const RoomWithMostWinsDto&) const = default;
    void VisitMembers(auto& visit) {
        visit("id", Id);
        visit("wins_count", WinsCount);
    }
};

struct OnlineDto {
    std::optional<RoomWithMostWinsDto> RoomWithMostWins;

    bool operator==(const OnlineDto&) const = default;
    void VisitMembers(auto& visit) { visit("room_with_most_wins", RoomWithMostWins); }
};

/// A part is absent when the backend has no value for it.
struct HighlightsDto {
    std::optional<HighestReachedCpuLevelDto> HighestReachedCpuLevel;
    std::optional<ChallengesProgressDto> ChallengesProgress;
    std::optional<OnlineDto> Online;

    bool operator==(const HighlightsDto&) const = default;
    void VisitMembers(auto& visit) {
        visit("highest_reached_cpu_level", HighestReachedCpuLevel);
        visit("challenges_progress", ChallengesProgress);
        visit("online", Online);
    }
};

/// Highlights computed on the device have the same shape as the backend's.
using HighestReachedCpuLevelData = HighestReachedCpuLevelDto;
using ChallengeProgressData = ChallengesProgressDto;
using RoomWithMostWins = RoomWithMostWinsDto;
using OnlineData = OnlineDto;

/// Each part is there only when the request asked for it.
struct UserIncludedDto {
    std::optional<HighlightsDto> Highlights;
    /// Absent when not asked for; an empty list is a player without ratings.
    std::optional<std::vector<RatingDto>> Ratings;

    bool operator==(const UserIncludedDto&) const = default;
    void VisitMembers(auto& visit) {
        visit("highlights", Highlights);
        visit("ratings", Ratings);
    }
};

struct UserDto {
    UserProfileDto Data;
    std::optional<UserIncludedDto> Included;

    bool operator==(const UserDto&) const = default;
    void VisitMembers(auto& visit) {
        visit("data", Data);
        visit("included", Included);
    }
};

struct UsersDto {
    std::vector<UserDto> Entries;

    bool operator==(const UsersDto&) const = default;
    void VisitMembers(auto& visit) { visit("entries", Entries); }
};

struct SignInTokenCreatedData {
    /// The transfer code: a secret.
    QString TokenId;

    bool operator==(const SignInTokenCreatedData&) const = default;
    void VisitMembers(auto& visit) { visit("token_id", TokenId); }
};

struct SignInTokenRetrievedTransferData {
    QString Data;
    QString DataSchemaVersion;

    bool operator==(const SignInTokenRetrievedTransferData&) const = default;
    void VisitMembers(auto& visit) {
        visit("data", Data);
        visit("data_schema_version", DataSchemaVersion);
    }
};

/// The body that creates a transfer code.
struct SignInTokenBody {
    SignInTokenRetrievedTransferData TransferData;

    bool operator==(const SignInTokenBody&) const = default;
    void VisitMembers(auto& visit) { visit("transfer_data", TransferData); }
};

struct SignInTokenRetrievedData {
    /// Signs in as the account that created the transfer code.
    QString FirebaseCustomToken;
    SignInTokenRetrievedTransferData TransferData;

    bool operator==(const SignInTokenRetrievedData&) const = default;
    void VisitMembers(auto& visit) {
        visit("firebase_custom_token", FirebaseCustomToken);
        visit("transfer_data", TransferData);
    }
};

} // namespace Chess::Online
