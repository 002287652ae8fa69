#pragma once

#include "online/client/account_link.h"
#include "online/client/config.h"
#include "online/client/network_user.h"
#include "online/client/server/game_server_client.h"
#include "online/protocol/rpc_records.h"

namespace Chess {
class CrashReporter;
struct ApplicationInfo;
} // namespace Chess

namespace Chess::Online {

/// The account had no ID token to log in with. Counts as a network failure.
class FirebaseIdTokenNotFoundException : public std::runtime_error {
public:
    FirebaseIdTokenNotFoundException() : std::runtime_error("Firebase id token does not exists") {}
};

class FirebaseUserNotFoundException : public std::runtime_error {
public:
    FirebaseUserNotFoundException() : std::runtime_error("Firebase user does not exists") {}
};

/// The prizes that await the player, and the grants to confirm once they are credited.
struct TournamentRewards {
    std::vector<PrizeResource> Prizes;
    TextList GrantIds;
};

/// The game server's calls and functions, for use inside `Service::Try`.
///
/// Each first waits for the account's registration and logs in if need be. A token cancels the request; only
/// for the account and friend calls and `GetClansByIds` does it also cancel that wait. An empty cursor or
/// filter means none. Refusals arrive as `ApiResponseException`.
class RtsClient : public QObject, public LifetimeOwner {
    Q_OBJECT

public:
    static constexpr Duration BaseDelay = 2000ms;
    static constexpr int MaxRetries = 3;
    static constexpr auto ProductChess = "chess";
    static constexpr auto ClanDefaultAvatarURL = "chess://avatars/clans/1";
    static constexpr int ChannelMessagesLimit = 10;
    static constexpr int MinimalAcceptableLeadearboardListSize = 1;

    RtsClient(AccountLink& account, HttpClient& http, const ApplicationInfo& application,
              CrashReporter& crashReporter, Clock& clock, Random& random);

    /// Only the first call counts.
    void Initialize(const Config& config, const QString& serverKey);

    // The session

    Task<> RefreshSessionIfNeeded(std::stop_token token);
    /// The next call logs in anew.
    void InvalidateSession();
    SessionPtr Session() const { return _session; }
    /// The player's id at the game server; empty without a session.
    QString UserId() const { return _session ? _session->UserId() : QString(); }
    bool IsSessionExpired() const { return !_session || _session->IsExpired(_clock.UtcNow()); }

    // Players and friends

    Task<NetworkUser> GetUser(std::stop_token token);
    Task<> UpdateUser(QString userName, QString lang, int avatarId, std::stop_token token);
    Task<std::vector<ServerUser>> GetUsersFromNakamaIds(TextList nakamaIds, std::stop_token token);
    Task<> AddFriend(TextList ids, TextList names, std::stop_token token);
    Task<> RemoveFriend(TextList ids, TextList names, std::stop_token token);
    Task<> BlockFriend(TextList ids, TextList names, std::stop_token token);
    Task<FriendList> ListFriends(QString cursor, int amount, std::stop_token token);
    /// Newest first.
    Task<ChannelMessageList> ListMessagesInChannel(QString channelId, std::stop_token token,
                                                   int limit = ChannelMessagesLimit);

    Task<> AddFriendViaLink(QString id);
    Task<std::optional<MatchInvitationToken>> InviteToMatch(QString roomId, QString inviteeId);
    Task<> AcceptInviteToMatch(QString invitationToken, std::stop_token token);
    Task<> RejectInviteToMatch(QString invitationToken, std::stop_token token);

    // Tournaments and leaderboards. Times are Unix seconds.

    Task<std::vector<ServerTournament>>
    FetchTournamentData(std::optional<qint64> startTime, std::optional<qint64> endTime, int categoryStart,
                        int categoryEnd, int limit = MinimalAcceptableLeadearboardListSize);
    Task<> JoinTournament(QString arenaTournamentId);
    Task<LeaderboardRecordList> ListTournamentRecords(QString tournamentId, bool withUserRecords,
                                                      std::optional<qint64> tournamentEndTimestamp = {},
                                                      int limit = MinimalAcceptableLeadearboardListSize,
                                                      QString cursor = {}, std::stop_token canceller = {});
    Task<std::vector<LeaderboardRecord>> ListTournamentRecordsAroundOwnerAsync(QString arenaTournamentId);
    Task<LeaderboardRecordList> ListLeaderboardRecordsAsync(QString leaderboardId, std::stop_token token,
                                                            TextList ownerIds = {},
                                                            std::optional<qint64> expiry = {},
                                                            int limit = MinimalAcceptableLeadearboardListSize,
                                                            QString cursor = {});

    /// Fails on a malformed reply, which would otherwise pass for "no prizes".
    Task<TournamentRewards> GetTournamentRewards(QString arenaTournamentId);
    Task<> ConfirmTournamentRewardsClaimed(TextList claimedGrantIds);
    Task<std::optional<ApplyRvBonusResponse>> ApplyRvBonus(QString tournamentId, std::stop_token token);

    // Clans

    Task<std::vector<UserGroup>> ListUserClans(int limit, std::optional<int> state, std::stop_token token);
    /// "%" in the name stands for any text.
    Task<std::vector<ServerGroup>> ListClans(QString searchName, int limit, std::stop_token token);
    Task<std::vector<GroupUser>> ListClanMembers(QString clanId, int limit, std::optional<int> state,
                                                 std::stop_token token);
    Task<> JoinClan(QString clanId, std::stop_token token);
    Task<> KickMember(QString clanId, QString userId, std::stop_token token);
    Task<> AcceptMember(QString clanId, QString userId, std::stop_token token);

    Task<std::optional<std::vector<ClanData>>> GetClansByIds(TextList ids, std::stop_token token);
    Task<std::optional<std::vector<ClanData>>> ListSuggestedClans(std::stop_token token);
    Task<RpcMessage> LeaveClan(QString clanId, std::stop_token token);
    Task<RpcMessage> CreateClan(QString clanName, std::stop_token token,
                                QString avatarUrl = ClanDefaultAvatarURL, bool isOpen = true,
                                QString langTag = {});

signals:
    /// `AddFriendViaLink` has succeeded.
    void OnFriendRPCCompleted();

private:
    /// How one call is retried and what cancels it.
    struct CallOptions {
        RetryPolicy Retry;
        std::stop_token RequestToken;
        std::stop_token LoginToken;
    };

    static RetryPolicy OwnRetry();

    bool HasUsableSession() const;
    /// Gives the session, which is then also the stored one.
    Task<SessionPtr> AuthenticateIfNeeded(std::stop_token token);
    Task<> Authenticate(std::stop_token token);

    /// `makeCall` runs after the login, and is given the player's id.
    Task<Json> ExecuteCallAsync(std::function<ServerCall(const QString& userId)> makeCall,
                                CallOptions options);
    Task<Json> ExecuteCallAsync(ServerCall call, CallOptions options);
    Task<> ChangeFriends(const char* method, QString path, TextList ids, TextList names,
                         std::stop_token token);
    Task<> ChangeClan(QString clanId, const char* action, TextList userIds, std::stop_token token);
    Task<RpcMessage> Rpc(const char* id, std::optional<Json> payload, CallOptions options);

    AccountLink& _account;
    HttpClient& _http;
    const ApplicationInfo& _application;
    CrashReporter& _crashReporter;
    Clock& _clock;
    Random& _random;
    std::optional<GameServerClient> _client;
    SessionPtr _session;
    int _invalidations = 0;
};

} // namespace Chess::Online
