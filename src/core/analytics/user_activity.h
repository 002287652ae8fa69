/*
 * Offers one callable operation for each player action that analytics follows. Actions that need
 * no more than a name are constant function objects, built in place with the logger and their
 * event name, and calling one sends that name straight away. Actions with parameters, counts or
 * conditions are ordinary methods, which work on the logger and four storages. Both kinds are
 * called with the same syntax, so an event can grow from an object into a method without a change
 * at callers that pass no arguments.
 */
#pragma once

#include "core/analytics/firebase_logger.h"

namespace Chess {

// Declarations are enough here because the class holds these types by reference; the source file
// includes their definitions.
class PlayerStorage;
struct PrefsStorage;
struct SegmentationStorage;
struct StatsStorage;

// The values index the name table in user_activity.cpp, so a new one needs its name at the same
// position there.
enum class BookCategory { Opening, Fact, Player, Other };

/// What the player did, as analytics events. Features call the operation named after the action; the
/// counters and once-only flags that some events need are kept here.
class UserActivity {
    // Ahead of the events, which refer to it.
    FirebaseLogger& _logger;

public:
    /// An event with nothing to it but its name. Call it like an operation: `activity.ClanJoin()`.
    struct Event {
        // Held by reference, so the logger must outlive the event.
        FirebaseLogger& Logger;
        // The text isn't copied and has to live as long as the event, which string literals do.
        const char* Name;

        // Const, because the events below are const members and could not be called otherwise.
        void operator()() const { Logger.LogEvent(Name); }
    };

    // The arguments are kept by reference and must outlive this object.
    UserActivity(FirebaseLogger& logger, PlayerStorage& playerStorage, StatsStorage& stats,
                 PrefsStorage& prefs, SegmentationStorage& segmentation);

    void LogStartApplication();
    /// For every change of the wallet. Spent amounts are negative.
    void HandleBalanceChange(int gold, int energy, const QString& transactionName);

    // Sends its event the first time only; the stored flag GameOnlineUnlocked remembers that.
    void GameOnlineEnter();
    // The three starts share one path: the mode's own event, then "game_online_start", then one
    // count across the modes. A quick game followed by an arena game therefore raises that count
    // by 2.
    void QuickGameStart() { GameOnlineStart("quick_game_start"); }
    void FakeTournamentGameStart() { GameOnlineStart("fake_tournament_game_start"); }
    void ArenaGameStart() { GameOnlineStart("arena_game_start"); }
    /// The result is "Win", "Lost" or "Draw".
    void GameOnlineEnd(const QString& result, bool wasSurrenderedOrAbandoned);
    void GameOlineElo(int eloReceived);
    void GameOnlineHint();

    void CpuDifficultyLevelUnlocked(int level);
    void ChallengesLevelUnlock(int level);
    void LogBookPageOpen(BookCategory category);
    void LogBookPageUnlock(BookCategory category);
    void FriendsJoin();
    // Call it for each message: a stored flag lets only the first one through as an event.
    void FriendsChatMessage();
    void VoruzoRiraPlace(int place);

    void AdsRewardedVideoWatched();
    void AdsInterstitialClose();
    // AdsInterstitialClose runs this too. Called by itself, it restarts the counts without logging
    // an ad.
    void AdsResetInterstitialGameplayCounters();
    void AdsAdValueThreshold(int cents);
    // The amount goes out unconverted, with its currency beside it.
    void AdsAdValue(qint64 microUnits, const QString& currency);
    // The group becomes part of the event name, after "segmentation_".
    void LogUserSegmentationEvent(const QString& group);
    /// Only counts, for the segmentation.
    void LogOutOfCurrencyPopupAppear();

    // Rate-app prompt and tracking permission
    const Event LogRateAppStart{_logger, "rate_app_start"};
    const Event LogRateAppLike{_logger, "rate_app_like"};
    // These two names contain capitals, unlike the other events here, and reach the logger in that
    // spelling.
    const Event LogAttStatusAccepted{_logger, "ATT_Status_Accepted"};
    const Event LogAttStatusDenied{_logger, "ATT_Status_Denied"};

    // Online games
    const Event GameOnlineDrawOffer{_logger, "game_online_draw_offer"};
    const Event GameOnlineDrawAccept{_logger, "game_online_draw_accept"};
    const Event GameOnlineQuit{_logger, "game_online_quit"};
    const Event GameOnlineResign{_logger, "game_online_resign"};
    // Sends its name alone, whereas GameOnlineHint also raises a stored count. The two are
    // independent, so neither call implies the other.
    const Event GameOnlineHintFree{_logger, "game_online_hint_free"};
    const Event GameOnlineEmoji{_logger, "game_online_emoji"};
    const Event GameOnlineOpponentCard{_logger, "game_online_opponent_card"};
    const Event GameOnlineAddFriend{_logger, "game_online_add_friend"};
    // The member's name and the event's name differ here; only the text in quotes reaches the
    // logger.
    const Event BuyGameOnlineAnalysis{_logger, "game_online_analysis"};
    const Event FriendsGame{_logger, "friends_game"};

    // Games against the engine
    const Event CPUGameStart{_logger, "game_cpu_start"};
    const Event CpuFirstGameTutorialStarted{_logger, "first_game_cpu_tutorial_game_started"};
    const Event CpuFirstGameTutorialCompleted{_logger, "first_game_cpu_tutorial_game_completed"};
    const Event BuyHint{_logger, "game_cpu_hint"};
    const Event BuyUndo{_logger, "game_cpu_undo"};
    const Event BuyGameAnalysis{_logger, "game_cpu_analysis"};
    const Event EnpassantTutorial{_logger, "enpassant_tutorial_seen"};

    // Challenges and the book
    const Event ChallengesHintTutorialStart{_logger, "hint_tutorial_start"};
    const Event ChallengesHintTutorialHint{_logger, "hint_tutorial_hint"};
    const Event ChallengesMapOpen{_logger, "challenges_map_show"};
    // Appears in the data as "challenge_start", not as a purchase.
    const Event BuyChallengeGame{_logger, "challenge_start"};
    const Event ChallengesWin{_logger, "challenge_win"};
    const Event ChallengesBonus{_logger, "ad_rv_challenge"};
    // The name is fixed to openings, whereas LogBookPageOpen and LogBookPageUnlock build theirs
    // from the category.
    const Event LogBookPageLearn{_logger, "book_opening_learn"};

    // Tournaments and events
    const Event FakeTournamentJoin{_logger, "fake_tournament_join"};
    // The event names number the rounds: the quarterfinal is game 1, the semifinal game 2 and the
    // final game 3.
    const Event FakeTournamentWinQuarterfinal{_logger, "fake_tournament_win_game_1"};
    const Event FakeTournamentWinSemifinal{_logger, "fake_tournament_win_game_2"};
    const Event FakeTournamentWinFinal{_logger, "fake_tournament_win_game_3"};
    const Event ArenaJoin{_logger, "arena_join"};
    // The objects named "ad_rv_..." tell where a video was used and leave RewardedVideoCount
    // alone; AdsRewardedVideoWatched raises it.
    const Event ArenaRvBonus{_logger, "ad_rv_arena"};
    const Event ArenaRewardsClaim{_logger, "arena_rewards_claim"};
    const Event VoruzoRiraJoin{_logger, "voruzo_rira_join"};
    const Event VoruzoRiraGameStart{_logger, "voruzo_rira_game_start"};
    const Event VoruzoRiraScorePoint{_logger, "voruzo_rira_score_point"};
    const Event VadoveZadireJoin{_logger, "vadove_zadire_join"};
    const Event VadoveZadireStartGame{_logger, "vadove_zadire_game_start"};
    const Event VadoveZadireScorePoint{_logger, "vadove_zadire_score_point"};
    const Event VadoveZadireRetry{_logger, "vadove_zadire_retry"};
    const Event VadoveZadireCompletion{_logger, "vadove_zadire_completion"};

    // Clans
    const Event ClanJoin{_logger, "clan_join"};
    const Event ClanCreate{_logger, "clan_create"};
    const Event ClanLeave{_logger, "clan_leave"};
    const Event ClanKickMember{_logger, "clan_kick_member"};
    const Event ClanChatMessage{_logger, "clan_chat_message"};

    // Shop
    const Event ShopRvWatchedForGold{_logger, "ad_rv_shop_gold"};
    const Event ShopRvWatchedForEnergy{_logger, "ad_rv_shop_energy"};
    const Event BuyBoardSkin{_logger, "board_skin_buy"};
    const Event CurrencyPopupShow{_logger, "currency_popup_show"};
    const Event UserClickBuyCurrencyOffer{_logger, "currency_popup_buy"};
    const Event UserClickRewardedVideoCurrencyOffer{_logger, "currency_popup_rv"};
    const Event RewardsListOpen{_logger, "rewards_list_open"};
    const Event RewardsListRv{_logger, "ad_rv_rewards_list"};
    const Event RewardsListFreeRewardClaim{_logger, "rewards_list_free"};

    // Profile and account
    const Event PlayerProfileShow{_logger, "player_profile_show"};
    const Event PlayerProfileCountryChanged{_logger, "player_profile_country_changed"};
    const Event HeartsMigration{_logger, "hearts_migration"};
    const Event LogAccountDeleted{_logger, "account_deleted"};
    const Event LogAccountTransfer{_logger, "account_transfer"};

private:
    void GameOnlineStart(const char* modeEvent);
    // Expects the count after it was raised, and sends an event at milestones only.
    void LogOnlineCounter(const char* name, int count);
    void LogCurrency(const char* currency, int amount, const QString& transactionName);

    // Used for the marks of reported ad value thresholds.
    PlayerStorage& _playerStorage;
    // Holds the running counts, among them those that pace interstitial ads.
    StatsStorage& _stats;
    // Holds the flags of events that are sent once.
    PrefsStorage& _prefs;
    SegmentationStorage& _segmentation;
};

} // namespace Chess
