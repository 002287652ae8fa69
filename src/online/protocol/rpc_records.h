/*
 * Pairs the names of remote functions with the records that go out as their payloads or come back
 * in their replies. VisitMembers gives the wire names for both directions, so a C++ field can be
 * renamed freely while its quoted name can't. A new field must be added to that list too, or it
 * takes part in comparisons but never reaches the wire.
 */
#pragma once

// The game server's functions, with their payloads and replies.

#include "online/protocol/server_records.h"

namespace Chess::Online {

namespace Rpcid {
constexpr auto AddFriendViaLink = "friends_create_mutual";
constexpr auto ApplyRvBonus = "tournament_apply_rv_bonus";
constexpr auto FriendsGameInvite = "friends_game_invite";
constexpr auto FriendsGameAccept = "friends_game_accept";
constexpr auto FriendsGameReject = "friends_game_reject";
constexpr auto TournamentUserGrantedPrizeList = "tournament_user_granted_prize_list";
constexpr auto PrizeClaimMultiple = "prize_claim_multiple";
constexpr auto ClansCreate = "clans_create";
constexpr auto ClansLeave = "clans_leave";
constexpr auto ClansGetSuggested = "clans_get_suggested";
constexpr auto ClansGetByIds = "clans_get_by_ids";
} // namespace Rpcid

struct AddFriendViaLinkPayload {
    QString StrangerId;

    bool operator==(const AddFriendViaLinkPayload&) const = default;
    void VisitMembers(auto& visit) { visit("stranger_id", StrangerId); }
};

struct GameInvitePayload {
    QString RoomId;
    QString InviteeId;

    bool operator==(const GameInvitePayload&) const = default;
    void VisitMembers(auto& visit) {
        visit("room_id", RoomId);
        visit("invitee_id", InviteeId);
    }
};

/// Accepts or rejects an invitation.
struct InvitationPayload {
    // Goes out under the same member name by which MatchInvitationToken brings its Token.
    QString InvitationToken;

    bool operator==(const InvitationPayload&) const = default;
    void VisitMembers(auto& visit) { visit("invitation_token", InvitationToken); }
};

struct MatchInvitationToken {
    QString Token;
    /// When the invitation ends, in Unix seconds.
    int InvitationTimeStamp = 0;

    bool operator==(const MatchInvitationToken&) const = default;
    void VisitMembers(auto& visit) {
        visit("invitation_token", Token);
        visit("expires_at", InvitationTimeStamp);
    }
};

/// Lists the prizes of a tournament, or applies its video bonus.
struct TournamentPayload {
    QString TournamentId;

    bool operator==(const TournamentPayload&) const = default;
    void VisitMembers(auto& visit) { visit("tournament_id", TournamentId); }
};

struct PrizeClaimPayload {
    // An empty list is still written, as an empty array.
    TextList GrantIds;

    bool operator==(const PrizeClaimPayload&) const = default;
    void VisitMembers(auto& visit) { visit("grant_ids", GrantIds); }
};

// RecordReader takes a name's position in ValueNames as the value, so both lists must keep the
// same order without gaps. A kind put in between shifts the numbers after it, and these matter
// too, because the reader also accepts plain numbers.
enum class ResourceType { None, Gold, Energy, Avatar };

// The argument only picks the overload by its type. This has to stay in the enum's namespace,
// where the reader's template finds it by argument-dependent lookup. "energy" matches the third
// name in any case and so gives 2, which is Energy.
inline TextList ValueNames(ResourceType) {
    return {"None", "Gold", "Energy", "Avatar"};
}

struct PrizeResource {
    // Qualified because the field takes the type's name: after this line a bare ResourceType
    // inside the struct means the field.
    Online::ResourceType ResourceType = Online::ResourceType::None;
    QString ResourceId;
    int ResourceAmount = 0;
    /// What a player who already owns the prize gets instead.
    Online::ResourceType FallbackTo = Online::ResourceType::None;
    int FallbackAmount = 0;

    bool operator==(const PrizeResource&) const = default;
    void VisitMembers(auto& visit) {
        visit("resource_type", ResourceType);
        visit("resource_id", ResourceId);
        visit("resource_amount", ResourceAmount);
        visit("fallback_to", FallbackTo);
        visit("fallback_amount", FallbackAmount);
    }
};

struct ArenaRewardsResponseEntry {
    QString GrantId;
    // A forgiving reader leaves out an element that isn't an object and keeps the others.
    std::vector<PrizeResource> Prizes;

    bool operator==(const ArenaRewardsResponseEntry&) const = default;
    void VisitMembers(auto& visit) {
        visit("grant_id", GrantId);
        visit("prizes", Prizes);
    }
};

struct ProgressData {
    int CurrentValue = 0;
    int PreviousValue = 0;
    // Read as it was sent, not worked out from the other two.
    int ValueChange = 0;

    bool operator==(const ProgressData&) const = default;
    void VisitMembers(auto& visit) {
        visit("current_value", CurrentValue);
        visit("previous_value", PreviousValue);
        visit("value_change", ValueChange);
    }
};

struct TournamentProgress {
    ProgressData LeaderboardPosition;
    ProgressData Score;

    bool operator==(const TournamentProgress&) const = default;
    void VisitMembers(auto& visit) {
        visit("leaderboard_position", LeaderboardPosition);
        visit("score", Score);
    }
};

struct ApplyRvBonusResponse {
    // Empty when the reply has null or no progress. Once it is present, numbers missing inside it
    // read as 0.
    std::optional<Online::TournamentProgress> TournamentProgress;

    bool operator==(const ApplyRvBonusResponse&) const = default;
    void VisitMembers(auto& visit) { visit("tournament_progress", TournamentProgress); }
};

struct ClanCreatePayload {
    // None of these fields is optional, so false and empty texts are written too.
    QString ClanName;
    QString ClanLanguage;
    QString Product;
    bool Open = false;
    QString AvatarUrl;

    bool operator==(const ClanCreatePayload&) const = default;
    void VisitMembers(auto& visit) {
        visit("clan_name", ClanName);
        visit("clan_language", ClanLanguage);
        visit("product", Product);
        visit("open", Open);
        visit("avatar_url", AvatarUrl);
    }
};

struct ClanLeavePayload {
    QString ClanId;

    bool operator==(const ClanLeavePayload&) const = default;
    void VisitMembers(auto& visit) { visit("clan_id", ClanId); }
};

struct ClanIdsPayload {
    TextList Ids;

    bool operator==(const ClanIdsPayload&) const = default;
    void VisitMembers(auto& visit) { visit("ids", Ids); }
};

/// The clan functions answer lists of the server's groups.
using ClanData = ServerGroup;

} // namespace Chess::Online
