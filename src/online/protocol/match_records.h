#pragma once

// What the REST API says of a game before it starts and after it has ended.

#include "online/protocol/user_records.h"

namespace Chess::Online {

struct TicketFeatures {
    bool RealTimeServer = false;

    bool operator==(const TicketFeatures&) const = default;
    void VisitMembers(auto& visit) { visit("rts", RealTimeServer); }
};

/// Where a game is played.
struct ServerConfiguration {
    QString MatchId;
    QString Host;
    int Port = 0;
    QString ServerKey;
    bool UseSSL = false;

    bool operator==(const ServerConfiguration&) const = default;
    void VisitMembers(auto& visit) {
        visit("match_id", MatchId);
        visit("server_host", Host);
        visit("server_port", Port);
        visit("server_key", ServerKey);
        visit("server_ssl", UseSSL);
    }
};

/// A search for an opponent.
struct Ticket {
    static constexpr int STATUS_IN_PROGRESS = 1;
    static constexpr int STATUS_MATCHED = 2;
    static constexpr int STATUS_COMPLETE = 3;

    QString Id;
    std::optional<UserProfileDto> OpponentDto;
    QString RoomId;
    int Status = 0;
    QString GameId;
    std::optional<TicketFeatures> Features;
    std::optional<Online::ServerConfiguration> ServerConfiguration;

    bool operator==(const Ticket&) const = default;
    void VisitMembers(auto& visit) {
        visit("ticket_id", Id);
        visit("opponent", OpponentDto);
        visit("room_id", RoomId);
        visit("status", Status);
        visit("game_id", GameId);
        visit("features", Features);
        visit("rts", ServerConfiguration);
    }
};

/// What this game can play, each as a JSON boolean.
struct ClientCapabilities {
    bool RealTimeServer = true;

    bool operator==(const ClientCapabilities&) const = default;
    void VisitMembers(auto& visit) { visit("rts", RealTimeServer); }
};

/// The body that creates a ticket; it holds one of the three ids.
struct TicketBody {
    std::optional<QString> RoomId;
    std::optional<QString> InvitationToken;
    std::optional<QString> TournamentId;
    Online::ClientCapabilities ClientCapabilities;

    bool operator==(const TicketBody&) const = default;
    void VisitMembers(auto& visit) {
        visit("room_id", RoomId);
        visit("invitation_token", InvitationToken);
        visit("tournament_id", TournamentId);
        visit("client_capabilities", ClientCapabilities);
    }
};

struct ArchivedProfileData {
    QString UserId;
    QString Name;
    int AvatarId = 0;
    QString CountryCode;
    bool Vip = false;

    bool operator==(const ArchivedProfileData&) const = default;
    void VisitMembers(auto& visit) {
        visit("uid", UserId);
        visit("name", Name);
        visit("avatar_id", AvatarId);
        visit("country_code", CountryCode);
        visit("vip", Vip);
    }
};

struct ArchivedPlayerData {
    /// 0 white, 1 black.
    int Color = 0;
    ArchivedProfileData Profile;

    bool operator==(const ArchivedPlayerData&) const = default;
    void VisitMembers(auto& visit) {
        visit("color", Color);
        visit("user", Profile);
    }
};

/// A finished game.
struct ArchivedGameData {
    /// The user it was requested for; not on the wire.
    QString OwnerId;
    QString Id;
    int Mode = 0;
    int CreatedAt = 0;
    QString LastActionAt;
    std::vector<ArchivedPlayerData> Players;
    QString Fen;
    QString Len;
    /// These two in the match protocol's numbers.
    int Result = 0;
    int ResultGenesis = 0;
    QString RoomId;

    bool operator==(const ArchivedGameData&) const = default;
    void VisitMembers(auto& visit) {
        visit("id", Id);
        visit("mode", Mode);
        visit("created_at", CreatedAt);
        visit("last_action_at", LastActionAt);
        visit("players", Players);
        visit("fen", Fen);
        visit("len", Len);
        visit("result", Result);
        visit("result_genesis", ResultGenesis);
        visit("room_id", RoomId);
    }
};

/// The body of a message, such as an emoji, to the opponent.
struct MiniChatBody {
    QString ContentType;
    QString Content;

    bool operator==(const MiniChatBody&) const = default;
    void VisitMembers(auto& visit) {
        visit("content_type", ContentType);
        visit("content", Content);
    }
};

} // namespace Chess::Online
