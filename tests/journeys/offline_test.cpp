#include "account/signed_in/account.h"
#include "account/storage/stats.h"
#include "account/wallet/wallet.h"
#include "backend/arena/arena_edition.h"
#include "journey_support/journey.h"
#include "learning/challenges/progress/challenge_onboarding_storage.h"
#include "online/service/service.h"
#include "ui/framework/home/home_context.h"

namespace Chess::Testing {
namespace {

/// Everything but the online rooms, friends, clans, the arena and the profile is kept on the device.
struct OfflineJourney : Journey {
    OfflineJourney() {
        Remote["clan_required_games"] = 0;
        Remote["min_online_games_played_to_join_arena"] = 0;
        Remote["special_offer_enabled"] = false;
        Remote.erase("live_ops_events_v2");
        // In the middle of an arena week, for a player who may join it.
        Time.SetUtcNow(Backend::ArenaEdition::At(StartTime).StartActive() + 48h);
    }

    void GoOffline() {
        Server().Stop();
        ASSERT_TRUE(RunUntil([this] { return !Get<Online::Service>().IsConnected(); }));
    }
    /// By the screens' back buttons: not every screen takes the back key.
    void Home() {
        for (int tries = 0; !IsShown("HomeView") || IsShown("backButton"); ++tries) {
            if (tries == 20) {
                throw Driving::DriverError("No way home from:\n" + List().join('\n'));
            }
            if (CanTap("backButton")) {
                Tap("backButton");
            } else {
                Back();
            }
            Advance(500ms);
        }
    }
    /// A screen that hasn't found the server again by itself is told to try.
    void Retry() {
        Advance(1s);
        if (CanTap("retryButton")) {
            Tap("retryButton");
        }
    }
    int Gold() { return Get<Accounts::Wallet>().Balance().Gold; }
};

TEST_F(OfflineJourney, WhatNeedsNoServerWorksAndTheRestSaysSoUntilTheServerReturns) {
    Start();
    ASSERT_TRUE(RunUntil([this] { return !Get<Accounts::Account>().NakamaId().isEmpty(); }));
    for (int game = 0; game < 3; ++game) {
        Get<Accounts::Stats>().IncrementLossForRoom("pawn");
    }
    Wait("arenaButton");
    GoOffline();

    Tap("newGameButton");
    Wait("GameScene");
    Screenshot("offline_game");
    Home();

    // The knight's first lesson takes the screen's input until a first step; the way back is looked at here.
    Get<Learning::ChallengeOnboardingStorage>().SetIsFirstKnightMove(false);
    Tap("challengeButton");
    Wait("ChallengesMiniGameView");
    Home();

    Tap("bookTab");
    Tap("page_182");
    Wait("bookPage");
    Back();
    Tap("menuTab");

    Tap("settingsButton");
    Wait("SettingsView");
    Home();

    const int gold = Gold();
    Tap("shopTab");
    Tap("chess_gold_big_pack/buyButton");
    Tap("payButton");
    WaitUntil([&] { return Gold() > gold; }, "the gold bought");
    Tap("menuTab");

    Tap("onlineButton");
    Wait("errorLayout", 3min);
    Screenshot("offline_rooms");
    Home();

    Tap("friendsTab");
    Wait("retryButton", 3min);
    Screenshot("offline_friends");

    Tap("clansTab");
    Screenshot("offline_clans");

    Tap("menuTab");
    Tap("arenaButton");
    Screenshot("offline_arena");
    Tap("arenaHubActionButton");
    Wait("ErrorPanelView", 1min);
    Screenshot("offline_arena_join");
    Home();

    Get<HomeContext>().OpenProfileScreen();
    Wait("ProfileView");
    Screenshot("offline_profile");
    Home();

    Server().Start();

    Tap("onlineButton");
    Retry();
    Wait("room_pawn/playButton", 1min);
    Home();

    Tap("friendsTab");
    Retry();
    Wait("friendInfographic", 1min);

    Tap("clansTab");
    Retry();
    WaitGone("retryButton", 1min);
    Screenshot("online_again_clans");

    Tap("menuTab");
    Tap("arenaButton");
    WaitGone("ErrorPanelView");
    Tap("arenaHubActionButton");
    WaitUntil([this] { return Fakes.Analytics.Events.count("arena_join") == 1; }, "the arena joined");
    Screenshot("online_again_arena");
    Home();

    Get<HomeContext>().OpenProfileScreen();
    Wait("ProfileView");
    Screenshot("online_again_profile");
}

} // namespace
} // namespace Chess::Testing
