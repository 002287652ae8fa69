/*
 * Turns what happens in the game into analytics events, and updates the stored counts and flags
 * that some of them depend on. Simple operations pass a name to the shared logger, at times with
 * parameters; others also raise a stored count or test a stored flag. Online-game counts are
 * thinned out here to a few milestones, while the other logged counts go to the logger's own
 * counter call. Totals live in the storages given to the constructor, so this class holds none
 * itself.
 */
#include "core/analytics/user_activity.h"

#include "core/analytics/player_storage.h"
#include "core/log/log.h"
#include "core/player/storages.h"

namespace Chess {
namespace {

/// 1, 5, the tens up to 100 and the hundreds up to 1000.
bool ShouldLogEventCounter(int count) {
    // The two ranges follow different steps: 100 passes as a ten, 150 fails because only hundreds
    // count above 100, 200 passes, and 1100 is over the limit.
    return count > 100 ? count <= 1000 && count % 100 == 0 : count == 1 || count == 5 || count % 10 == 0;
}

// The category's number is the index into the table, so the names must stay in the order of
// BookCategory: Fact is 1 and gives "fact".
const char* NameOf(BookCategory category) {
    constexpr std::array names{"opening", "fact", "player", ""};
    return names[static_cast<int>(category)];
}

// The flag is set once the event has gone to the logger, and later calls that find it set send
// nothing.
void LogOnce(FirebaseLogger& logger, const char* name, StorageEntry<bool>& wasLogged) {
    if (!wasLogged.Value()) {
        logger.LogEvent(name);
        wasLogged.Set(true);
    }
}

} // namespace

UserActivity::UserActivity(FirebaseLogger& logger, PlayerStorage& playerStorage, StatsStorage& stats,
                           PrefsStorage& prefs, SegmentationStorage& segmentation)
    : _logger(logger), _playerStorage(playerStorage), _stats(stats), _prefs(prefs),
      _segmentation(segmentation) {}

void UserActivity::LogStartApplication() {
    _logger.LogEventCounter("player_return", _stats.PlayerReturnsCount.Add(1));
}

// Gold and energy are reported apart, so a change of -30 gold and 5 energy gives one spend event
// and one earn event.
void UserActivity::HandleBalanceChange(int gold, int energy, const QString& transactionName) {
    LogCurrency("Gold", gold, transactionName);
    if (gold < 0) {
        _stats.GoldSpend.Add(gold);
    }
    LogCurrency("Energy", energy, transactionName);
}

void UserActivity::GameOnlineEnter() {
    LogOnce(_logger, "game_online_enter", _prefs.GameOnlineUnlocked);
}

// A surrendered or abandoned game sends no event and doesn't raise the count, so the end count can
// stay below the start count.
void UserActivity::GameOnlineEnd(const QString& result, bool wasSurrenderedOrAbandoned) {
    if (!wasSurrenderedOrAbandoned) {
        _logger.LogEvent("game_online_end", {{"result", result}});
        LogOnlineCounter("game_online_end", _stats.GameOnlineEndCounter.Add(1));
    }
}

// The amount only decides whether the event goes out; it isn't sent along.
void UserActivity::GameOlineElo(int eloReceived) {
    if (eloReceived != 0) {
        _logger.LogEvent("game_online_elo");
    }
}

void UserActivity::GameOnlineHint() {
    _logger.LogEvent("game_online_hint");
    LogOnlineCounter("game_online_hint", _stats.GameOnlineHintCounter.Add(1));
}

void UserActivity::CpuDifficultyLevelUnlocked(int level) {
    _logger.LogEvent(Format("game_cpu_level_{0}", level));
}

void UserActivity::ChallengesLevelUnlock(int level) {
    _logger.LogEvent(Format("challenges_level_{0}", level));
}

void UserActivity::LogBookPageOpen(BookCategory category) {
    _logger.LogEvent(Format("book_{0}_open", NameOf(category)));
}

void UserActivity::LogBookPageUnlock(BookCategory category) {
    _logger.LogEvent(Format("book_{0}_unlock", NameOf(category)));
}

void UserActivity::FriendsJoin() {
    _logger.LogEvent("friends_join");
    _logger.LogEventCounter("friends_join", _stats.FriendsCount.Add(1));
}

void UserActivity::FriendsChatMessage() {
    LogOnce(_logger, "friends_chat_first_message", _prefs.FriendsFirstChatMessageSent);
}

void UserActivity::VoruzoRiraPlace(int place) {
    constexpr std::array podium{"1st", "2nd", "3rd"};
    // The bounds test also guards the index: place 1 reads entry 0, "1st", while 0 or 4 sends
    // nothing.
    if (place >= 1 && place <= std::ssize(podium)) {
        _logger.LogEvent(Format("voruzo_rira_{0}_place", podium[place - 1]));
    }
}

void UserActivity::AdsRewardedVideoWatched() {
    _logger.LogEventCounter("ad_rv", _stats.RewardedVideoCount.Add(1));
}

void UserActivity::AdsInterstitialClose() {
    _logger.LogEvent("ad_interstitial");
    _logger.LogEventCounter("ad_interstitial", _stats.InterstitialCount.Add(1));
    AdsResetInterstitialGameplayCounters();
}

void UserActivity::AdsResetInterstitialGameplayCounters() {
    _stats.GamesPlayedWithoutInterstitialForAds.Set(0);
    _stats.ChallengeCounterInterstitial.Set(0);
}

void UserActivity::AdsAdValueThreshold(int cents) {
    // An earlier mark isn't looked at here, so a caller that wants one report per threshold has to
    // ask IsReportedAdValueThreshold first.
    _playerStorage.SetReportedAdValueThreshold(cents);
    // Padded to three digits: 5 gives "ad_value_005" and 120 gives "ad_value_120".
    _logger.LogEvent(Format("ad_value_{0:03}", cents));
}

void UserActivity::AdsAdValue(qint64 microUnits, const QString& currency) {
    _logger.LogEvent("ad_value", {{"value", microUnits}, {"currency", currency}});
}

void UserActivity::LogUserSegmentationEvent(const QString& group) {
    _logger.LogEvent("segmentation_" + group);
}

void UserActivity::LogOutOfCurrencyPopupAppear() {
    _segmentation.SegmentationOutOfCurrencyPopupCount.Add(1);
}

void UserActivity::GameOnlineStart(const char* modeEvent) {
    _logger.LogEvent(modeEvent);
    _logger.LogEvent("game_online_start");
    LogOnlineCounter("game_online_start", _stats.GameOnlineStartCounter.Add(1));
}

// The count becomes part of the name: 20 gives "game_online_start_20", while 21 sends nothing.
void UserActivity::LogOnlineCounter(const char* name, int count) {
    if (ShouldLogEventCounter(count)) {
        _logger.LogEvent(Format("{0}_{1}", name, count));
    }
}

// The sign picks the event name and also stays in the value, so spending 30 sends -30. An amount
// of 0 is no change and leaves neither a log line nor an event.
void UserActivity::LogCurrency(const char* currency, int amount, const QString& transactionName) {
    if (amount == 0) {
        return;
    }
    Log::Info([&] {
        return Format("[LogCurrency] User {} {}: {} {}", amount > 0 ? "EARN" : "SPEND", currency, amount,
                      transactionName);
    });
    _logger.LogEvent(
        amount > 0 ? "earn_virtual_currency" : "spend_virtual_currency",
        {{"value", amount}, {"item_name", transactionName}, {"virtual_currency_name", currency}});
}

} // namespace Chess
