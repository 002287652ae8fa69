#pragma once

namespace Chess {
class AudioController;
class Clock;
class GameRemoteConfig;
class LocalizationManager;
class UIManager;
class UserActivity;
} // namespace Chess

namespace Chess::Accounts {
class IOutOfCurrencyOffer;
class Wallet;
} // namespace Chess::Accounts

namespace Chess::Shop {
class CurrencyPanelViewModel;
class ShopPopup;
} // namespace Chess::Shop

namespace Chess::Learning {

class ChallengeLevelsSO;
class ChallengeOnboardingStorage;
class ChallengesContext;

/// What the three screens of the challenges share, as one service.
struct ChallengeServices {
    ChallengeLevelsSO& Levels;
    ChallengeOnboardingStorage& Onboarding;
    ChallengesContext& Context;
    Accounts::Wallet& Wallet;
    Accounts::IOutOfCurrencyOffer& Offer;
    Shop::CurrencyPanelViewModel& CurrencyPanel;
    Shop::ShopPopup& ShopPopup;
    UIManager& Ui;
    GameRemoteConfig& RemoteConfig;
    LocalizationManager& Texts;
    UserActivity& Activity;
    AudioController& Sounds;
    Clock& Time;

    /// Charges one attempt at a puzzle. If the wallet refuses, it offers energy and answers false.
    bool TryPayForChallenge();
};

} // namespace Chess::Learning
