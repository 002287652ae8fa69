#pragma once

#include "core/storage/storage_entry.h"
#include "runtime/clock.h"

namespace Chess {
class GameRemoteConfig;
class StoreReview;
class UIManager;
class UserActivity;
} // namespace Chess

namespace Chess::Shop {

struct RateAppStorage {
    Storage& Store;

    StorageEntry<int> NumberOfRateAppShown{Store, "key_number_of_rate_app_shown", 0, Transfer::Yes};
    /// Of the current waiting time: the first start, then the last question. 0 until the first start.
    StorageEntry<qint64> ShowStartTimestampSeconds{Store, "key_rate_app_show_start_timestamp_seconds", 0,
                                                   Transfer::Yes};
};

struct RateAppSettings {
    std::chrono::minutes MinMinutesToShowFirstRateApp{10};
    std::chrono::minutes MinMinutesToShowNextRateApp{1440};
    int MaxNumberOfRateAppShown = 3;
};

/// After a good moment, asks whether the player likes the game, and on a yes opens the store's rating sheet.
///
///     const bool wasAsked = co_await _rateApp.TryShowRateAppAndWait();
class RateApp : public LifetimeOwner {
public:
    static constexpr Duration ReviewInfoTimeout = 3s;

    RateApp(RateAppStorage& storage, StoreReview& review, GameRemoteConfig& remoteConfig,
            UserActivity& activity, UIManager& ui, Clock& clock)
        : _storage(storage), _review(review), _remoteConfig(remoteConfig), _activity(activity), _ui(ui),
          _clock(clock) {}

    /// Takes the remote intervals, and at the very first start begins the first waiting time.
    void Init();

    /// Opens the question, in place of any other popup, if it is due.
    bool TryShowRateApp();
    /// The same, done when the player has finished with the question and the store's sheet.
    Task<bool> TryShowRateAppAndWait();

    /// Whether an attempt has been made in this run, and the last one is over.
    bool IsDone() const { return _attempt.IsDone(); }

private:
    bool CanShowRateApp() const;
    void ShowQuestion();
    Task<> PrepareRateApp(Completion<QString> reviewInfo, Completion<> attempt);
    Task<> LaunchReview(Completion<QString> reviewInfo, Completion<> attempt);

    RateAppStorage& _storage;
    StoreReview& _review;
    GameRemoteConfig& _remoteConfig;
    UserActivity& _activity;
    UIManager& _ui;
    Clock& _clock;
    RateAppSettings _settings;
    Completion<> _attempt;
};

} // namespace Chess::Shop
