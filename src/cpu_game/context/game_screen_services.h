/*
 * Gathers references to the services so that a single constructor argument reaches the game
 * controller and the parts it builds. The struct owns nothing, so whoever fills it must keep the
 * referenced objects alive for as long as it is in use. Being references, the members have to be
 * bound when the struct is created and can't be pointed elsewhere later.
 */
#pragma once

#include "account/storage/stats.h"
#include "account/wallet/out_of_currency_offer.h"
#include "account/wallet/wallet.h"
#include "core/analytics/user_activity.h"
#include "core/config/game_remote_config.h"
#include "core/texts/localization_manager.h"
#include "cpu_game/context/local_game_context.h"
#include "cpu_game/context/new_game_launcher.h"
#include "game/saved_game/game_preference_manager.h"
#include "game/skins/board_preferences.h"
#include "game/tutorial/tutorial_storage.h"
#include "results/review/game_review_save.h"
#include "shop/ads/advertisement.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "shop/rate_app/rate_app.h"
#include "shop/shop_screen/shop_popup.h"
#include "ui/framework/simple_popup/simple_popup.h"

namespace Chess::CpuGame {

/// What the setup, the game screen and its parts share, as one service.
struct GameScreenServices {
    Clock& Time;
    LocalizationManager& Texts;
    GameRemoteConfig& RemoteConfig;
    UserActivity& Activity;
    PrefsStorage& Prefs;
    UIManager& Ui;
    SimplePopup& Questions;
    Accounts::Wallet& Wallet;
    Accounts::Stats& Stats;
    Accounts::IOutOfCurrencyOffer& Offer;
    Game::GamePreferenceManager& Saved;
    Game::BoardPreferences& Skins;
    Game::TutorialStorage& Tutorial;
    Results::GameReviewSave& ReviewSave;
    Shop::Advertisement& Ads;
    Shop::RateApp& Rating;
    Shop::CurrencyPanelViewModel& CurrencyPanel;
    Shop::ShopPopup& ShopPopup;
    // Besides opening screens, it gives the game code the navigation, which tells whether the
    // screen is being left.
    LocalGameContext& Context;
    NewGameLauncher& Launcher;
};

} // namespace Chess::CpuGame
