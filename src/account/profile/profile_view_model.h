#pragma once

#include "account/profile/elo_progress.h"
#include "account/profile/profile_flat_tab_id.h"
#include "online/protocol/chat_encoder.h"
#include "ui/framework/view/view_model.h"
#include "ui/kit/avatar/player_avatar_view_state.h"

namespace Chess {
class CountryFlags;
class UIManager;
class UserActivity;
} // namespace Chess

namespace Chess::Accounts {

class Account;
class ProfileContext;

struct PlayerInfo {
    QString Username;
    QString EloRating;
    QString XPRating;
    Online::OnlineSubstatus OnlineStatus = Online::OnlineSubstatus::Default;

    VIEW_FIELDS(Username, EloRating, XPRating, OnlineStatus)
};

struct PlayerOnboardingProgress {
    double CurrentOnboardingProgress = 0;
    QString CurrentOnboardingProgressText;

    VIEW_FIELDS(CurrentOnboardingProgress, CurrentOnboardingProgressText)
};

struct ProfileViewState {
    PlayerInfo Player;
    PlayerAvatarViewState Avatar;
    /// Shown in place of the chart while that has no points.
    PlayerOnboardingProgress Onboarding;
    PlayerELOProgress EloProgress;
    int HistoryButtonIndex = 0;
    ProfileFlatTabID Tab = ProfileFlatTabID::PROFILE;

    VIEW_FIELDS(Player, Avatar, Onboarding, EloProgress, HistoryButtonIndex, Tab)
};

struct ProfileViewEffect {
    /// The profile block starts hidden, and shows a little after the screen has opened.
    struct SetProfileVisible {};
    /// Hides the profile block when true.
    struct ShowError {
        bool IsError = false;
        VIEW_FIELDS(IsError)
    };
    using Any = std::variant<SetProfileVisible, ShowError>;
};

/// The player's own profile, all from local data.
class ProfileViewModel : public ViewModel<ProfileViewState, ProfileViewEffect::Any> {
    Q_OBJECT

public:
    ProfileViewModel(Account& account, Stats& stats, ProfileContext& context, CountryFlags& countryFlags,
                     UIManager& ui, UserActivity& activity, Clock& clock);

    /// Takes an `EloTimeRange`. The choice lasts for the run.
    Q_INVOKABLE void SetEloHistory(int buttonIndex);
    Q_INVOKABLE void SelectTab(int tabId);
    Q_INVOKABLE void RequestEditProfile();
    Q_INVOKABLE void RequestBack();
    /// A tap on a currency header. The shop opens on its own first tab, whichever header it was.
    void RequestOpenShop();

signals:
    /// Opening the shop is the app's, and so is keeping the headers from taps while it is open.
    void OnOpenShop();

private:
    ProfileViewState InitState(const HandOver& data) override;
    void Init(const HandOver& data) override;

    /// Until the account is complete, the player's values are read again.
    void SetupProfile();
    void RequestRefreshProfileUI();
    PlayerInfo GetPlayerInfo() const;

    Account& _account;
    Stats& _stats;
    ProfileContext& _context;
    CountryFlags& _countryFlags;
    UIManager& _ui;
    UserActivity& _activity;
    Clock& _clock;
    EloTimeRange _currentTimeRange = EloTimeRange::Days7;
};

} // namespace Chess::Accounts
