/*
 * Declares each tunable value as a callable member that holds its key name and its default. While
 * the object is built, these members add their names to one shared list, which KeyNames() joins
 * with the names of the hand-written getters. A call resolves the value afresh through the
 * RemoteConfig base, so a getter can answer differently after a live update, and a caller that
 * needs one steady value must keep its own copy. A new key needs only a new member here, but a new
 * hand-written getter must also have its key added to OwnKeyNames.
 */
#pragma once

#include "core/config/remote_config.h"

#include <array>

namespace Chess {

/// Every value that the server can tune. Each line is a getter: `remoteConfig.GetHintPrice()`.
class GameRemoteConfig final : public RemoteConfig {
    /// Filled by each key as it is built, so it comes before them.
    QStringList _keyNames;

public:
    // One key with a constant default. The type T decides how the text of the value is parsed and
    // what the getter returns.
    template <class T>
    struct Key {
        // Runs while the owner is still being built. It may keep the reference and append to the
        // name list, which is built by then, but it must not look up a value of a key declared
        // further down.
        Key(GameRemoteConfig& owner, const char* name, T fallback)
            : Config(owner), Name(name), Default(std::move(fallback)) {
            // Members are built in the order they are declared, so the names end up in that order
            // as well.
            owner._keyNames.append(name);
        }

        // Points back at the object that contains this key, so a key must not outlive it.
        const RemoteConfig& Config;
        // Only the pointer is kept, so the name must last as long as the key does; the string
        // literals below last for the whole run.
        const char* Name;
        T Default;

        // Nothing is cached: the override, the server's value and the default are weighed again at
        // each call.
        T operator()() const {
            // Has to come before the integral case, because bool counts as an integral type.
            // There, the text "true" would be rejected as not being a number, and the default
            // would be returned.
            if constexpr (std::is_same_v<T, bool>) {
                return Config.BoolForKeyOrDefault(Name, Default);
            } else if constexpr (std::is_integral_v<T>) {
                // The lookup works in qint64 for all integer keys and the result is cast back to
                // T. The text must be a whole number: "2.5" for gold_hint_cost is logged, and the
                // price stays 150.
                return static_cast<T>(Config.LongForKeyOrDefault(Name, Default));
            } else if constexpr (std::is_floating_point_v<T>) {
                // Fractions count here: "1.5" for key_energy_add_minutes_interval gives 1.5
                // instead of the default 60.
                return static_cast<T>(Config.DoubleForKeyOrDefault(Name, Default));
            } else {
                // The text is passed on unparsed, so a malformed list or JSON text isn't noticed
                // here and the default doesn't step in. The reader of the value has to deal with
                // it.
                return Config.StringForKeyOrDefault(Name, Default);
            }
        }
    };

    /// A JSON text whose default is resources/config/defaults/NAME.json.
    struct PackagedKey {
        // Registers the name as Key does, but doesn't touch the resource, so a missing file shows
        // only when the value is read.
        PackagedKey(GameRemoteConfig& owner, const char* name) : Config(owner), Name(name) {
            owner._keyNames.append(name);
        }

        const RemoteConfig& Config;
        // Serves both as the remote key and as the file name of the default, so renaming one means
        // renaming the other.
        const char* Name;

        // Default() is an argument, so it runs before the lookup: the resource is read at each
        // call and must exist even when the server has a value.
        QString operator()() const { return Config.StringForKeyOrDefault(Name, Default()); }
        // A function here, whereas in Key it is a stored value. It gives the packaged text
        // whatever the server or an override says.
        QString Default() const;
    };

    using RemoteConfig::RemoteConfig;
    // The keys hold references to the object they were built in. Those of a copy would go on
    // reading from the original, and would dangle once it was gone.
    GameRemoteConfig(const GameRemoteConfig&) = delete;
    GameRemoteConfig& operator=(const GameRemoteConfig&) = delete;

    /// The name of every key that the game reads, in the order of the lines below.
    QStringList KeyNames() const;

    /// The defaults of these two are settings of the build.
    QString GetNakamaArenaServerUrl() const;
    QString GetNakamaArenaServerKey() const;
    /// The knight challenges; by default resources/data/challenges.json.
    Task<QString> GetChallengeJson() const;
    // Chooses between two keys by whose turn it is; their defaults are 3 for the player and 10 for
    // the opponent.
    float GetExecuteGameModifiersDelay(bool isMyTurn) const;

    // Engine and games against the engine
    const Key<QString> GetEngineLevelStrength{*this, "engine_level_strength",
                                              "90, 260, 450, 875, 1050, 1150, 1575, 2025, 2175, 2999"};
    // Ten numbers, as in the strength list above. Nothing here checks that the two lists still
    // have the same length when the server replaces one of them.
    const Key<QString> GetEngineLevelBaseTimes{*this, "engine_level_base_times",
                                               "1300, 1700, 2000, 2300, 2600, 2900, 3200, 3500, 3700, 4000"};
    const Key<bool> IsEngineExceptionsEnabled{*this, "engine_exceptions_enabled", false};
    const Key<bool> IsHandcraftedLevelsEnabled{*this, "handcrafted_levels_enabled", false};
    const Key<qint64> GetCpuLevelTurnTimeMs{*this, "cpu_level_turn_time_ms", 100};
    const Key<qint64> GetMinimumTurnWaitTimeMs{*this, "minimum_turn_wait_time_ms", 1000};
    const Key<int> GetCpuChallengeLevel{*this, "cpu_challenge_level", 10};

    // Prices, rewards and experience
    const Key<int> GetUndoPrice{*this, "gold_undo_cost", 300};
    const Key<int> GetHintPrice{*this, "gold_hint_cost", 150};
    const Key<int> GetGameAnalysisCost{*this, "gold_game_analysis_cost", 200};
    const Key<int> GetRvGoldReward{*this, "gold_ad_rv_gain", 200};
    const Key<int> GetRvEnergyReward{*this, "energy_ad_rv_gain", 3};
    const Key<int> EnergyChallengeCost{*this, "key_energy_challenge_cost", 1};
    const Key<float> EnergyAddMinutesInterval{*this, "key_energy_add_minutes_interval", 60};
    const Key<int> RechargeableEnergy{*this, "key_energy_recharge_cap", 8};
    const Key<int> GetXpForWin{*this, "xp_for_win", 10};
    const Key<int> GetXpForDraw{*this, "xp_for_draw", 7};
    const Key<int> GetXpForLose{*this, "xp_for_lose", 2};

    // Online service, game server and REST client
    const Key<int> GetOnlineApiTimeoutMs{*this, "online_api_timeout_ms", 10000};
    // Getters whose names end in Sec give seconds and those in Ms milliseconds, with no
    // conversion: the 10 here is as long as the 10000 of the online API timeout.
    const Key<int> GetSocketConnectionTimeoutSec{*this, "socket_connection_timeout_sec", 10};
    const Key<int> GetSocketSendTimeoutSec{*this, "socket_send_timeout_sec", 2};
    const Key<int> GetSocketPingIntervalSec{*this, "socket_ping_interval_sec", 1};
    const Key<int> GetSocketMaxPingFails{*this, "socket_max_ping_fails", 5};
    const Key<int> GetSocketPingSendTimeoutMs{*this, "socket_ping_send_timeout_ms", 500};
    const Key<int> GetSocketPongReceiveTimeoutMs{*this, "socket_pong_receive_timeout_ms", 700};
    const Key<int> GetSocketMaxReconnectRetries{*this, "socket_max_reconnect_retries", 5};
    const Key<int> GetSocketReconnectIntervalSec{*this, "socket_reconnect_interval_sec", 3};
    const Key<int> GetHttpCheckConnectionTimeoutSec{*this, "http_check_connection_timeout_sec", 5};
    const Key<int> GetSocketCheckConnectionPingSendTimeoutMs{
        *this, "socket_check_connection_ping_send_timeout_ms", 1500};
    const Key<int> GetSocketCheckConnectionPongReceiveTimeoutMs{
        *this, "socket_check_connection_pong_receive_timeout_ms", 2000};
    const Key<int> GetSocketBackgroundDisconnectDelayMs{*this, "socket_background_disconnect_delay_ms", 2000};
    const Key<int> GetOnlineRequestTimeoutMs{*this, "online_request_timeout_ms", 10000};
    const Key<int> GetOnlineRequestWaitUntilConnectedMs{*this, "online_request_wait_until_connected_ms", 0};
    const Key<int> GetOnlineRequestRetries{*this, "online_request_retries", 3};
    // A text, since "3.0.0" would not parse as a number; the bundle version below is a plain
    // integer.
    const Key<QString> GetSupportedMinApiClientVersion{*this, "online_min_api_client_version", "3.0.0"};
    const Key<int> GetSupportedMinApiClientBundleVersion{*this, "online_min_api_client_bundle_version", 6300};
    const Key<QString> GetDevFlags{*this, "dev_flags", "[]"};

    // Online play, arena and tournaments
    const Key<bool> IsOnlineEnabled{*this, "online_show", true};
    const Key<bool> IsOnlineTechnicalBreak{*this, "online_technical_break", false};
    const Key<bool> IsOnlineProgressiveHintCostEnabled{*this, "hint_online_progressive_cost_enabled", false};
    const Key<int> GetRoomsMigrationModelVersion{*this, "key_rooms_migration_model_version", 2};
    // A raw string, so that the quotes of the JSON array need no escaping.
    const Key<QString> GetPlayerStatisticsRoomsData{
        *this, "player_statistics_rooms",
        R"(["pawn-blitz", "pawn", "knight", "bishop", "rook", "queen", "king"])"};
    const Key<int> GetMinOnlineGamesPlayedToJoinArena{*this, "min_online_games_played_to_join_arena", 3};
    const Key<bool> IsArenaUnlimitedPointsForRvEnabled{*this, "arena_unlimited_points_for_rv_enabled", true};
    const Key<int> GetTournamentJoinGameTimerSeconds{*this, "tournament_join_game_timer_seconds", 60};
    const Key<QString> GetTournamentData{*this, "tournament_data", "{}"};

    // Clans
    const Key<int> GetClanCreationCost{*this, "clan_creation_cost", 2000};
    const Key<int> GetClanRequiredGames{*this, "clan_required_games", 7};
    // 86400 seconds are 24 hours.
    const Key<int> GetClanInModerationExpireSec{*this, "clan_in_moderation_expire_sec", 86400};

    // Shop, offers, ads and segmentation
    const PackagedKey GetAdsConfig{*this, "ads_game_over_config"};
    // Any text but the accepted words for true reads as false, so a misspelt "ture" turns this off
    // although the default is true.
    const Key<bool> IsBannerAdEnabled{*this, "ads_banner_enabled", true};
    const Key<QString> GetAdValueCents{*this, "ad_value_trigger_cents", "[5, 30, 100]"};
    const Key<int> GetAppOpenAdFreeSessionCount{*this, "app_open_ad_free_session_count", 3};
    const PackagedKey GetChessProductsData{*this, "chess_products_data"};
    const Key<bool> IsSpecialOfferEnabled{*this, "special_offer_enabled", true};
    const PackagedKey GetSpecialOffer{*this, "special_offer"};
    // A float, so part of an hour can be set: "0.5" is thirty minutes.
    const Key<float> GetSpecialOfferDisplayTimeInHours{*this, "special_offer_display_time_in_hours", 48};
    const Key<float> GetSpecialOfferBreakTimeInHours{*this, "special_offer_break_time_in_hours", 72};
    const PackagedKey GetRewardsListData{*this, "rewards_list_data"};
    /// In minutes, as are the two intervals of the rate-app prompt.
    const Key<int> RvListResetCooldown{*this, "rv_list_reset_cooldown", 1440};
    const Key<QString> GetUserSegmentationGroup{*this, "user_segmentation_group", "non_payer"};
    const PackagedKey GetSegmentationConfiguration{*this, "segmentation_configuration"};
    const Key<int> GetRateAppFirstTimeInterval{*this, "rate_app_first_time_interval", 10};
    // 1440 minutes make one day.
    const Key<int> GetRateAppNextTimeInterval{*this, "rate_app_next_time_interval", 1440};
    /// Empty unless the server replaces the built-in amounts.
    const Key<QString> GetWalletDefinedTransactions{*this, "wallet_defined_transactions", ""};

    // Content and switches
    const PackagedKey GetSkinsData{*this, "skins_data"};
    const PackagedKey GetAvatarsData{*this, "avatars_data"};
    const Key<QString> GetDirectusLiveOpsEventsJson{*this, "live_ops_events_v2", "[]"};
    // The default is an empty object, while that of the v2 key above is an empty array, so the two
    // texts can't be read by the same parser unchanged.
    const Key<QString> GetLiveOpsEventsJson{*this, "live_ops_events_v3", "{}"};
    const Key<QString> GetVoruzoRiraConfig{*this, "voruzo_rira_config",
                                           R"({"game_count": 5, "player_count": 8})"};
    const Key<bool> IsSocialMediaEnabled{*this, "social_media_enabled", true};
    const Key<bool> IsAccountTransferEnabled{*this, "account_transfer_enabled", true};

    // Known to the server, but read by no feature
    const Key<bool> IsDevConsoleEnabled{*this, "dev_console", false};
    // Declaring a key is enough to have its name in KeyNames(), whether or not its getter is
    // called.
    const Key<bool> IsOnlineHintEnabled{*this, "hint_online_enabled", false};
    const Key<int> GetQuickMatch50MoveDrawHandling{*this, "quick_match_50_move_draw_handling", 0};
    const Key<int> GetQuickMatchRepetitionDrawHandling{*this, "quick_match_repetition_draw_handling", 0};
    const Key<bool> IsOpponentProfilePopupEnabled{*this, "opponent_profile_popup_enabled", false};
    const Key<int> GetFirebaseUserAwaitTimeoutSec{*this, "firebase_user_await_timeout_sec", 10};

private:
    /// The keys of the getters above that take no `Key`.
    static constexpr std::array OwnKeyNames{"nakama_arena_server_url", "nakama_arena_server_key",
                                            "challenges_fens", "execute_game_modifiers_delay",
                                            "execute_game_modifiers_opponent_delay"};
};

} // namespace Chess
