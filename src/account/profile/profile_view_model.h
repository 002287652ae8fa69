#pragma once

#include "account/profile/elo_progress.h"
#include "account/profile/profile_flat_tab_id.h"
#include "online/protocol/chat_encoder.h"
#include "ui/framework/view/view_model.h"
#include "ui/kit/avatar/player_avatar_view_state.h"

namespace Chess {
class CountryFlags;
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

/// The player's own profile, all from local data.
class ProfileViewModel : public ViewModel<ProfileViewState> {
    Q_OBJECT

public:
    ProfileViewModel(Account& account, Stats& stats, ProfileContext& context, CountryFlags& countryFlags,
                     UserActivity& activity, Clock& clock);

    /// Takes an `EloTimeRange`. The choice lasts for the run.
    Q_INVOKABLE void SetEloHistory(int buttonIndex);
    Q_INVOKABLE void SelectTab(int tabId);
    Q_INVOKABLE void RequestEditProfile();
    Q_INVOKABLE void RequestBack();

private:
    ProfileViewState InitState(const HandOver& data) override;
    void Init(const HandOver& data) override;

    Account& _account;
    Stats& _stats;
    ProfileContext& _context;
    CountryFlags& _countryFlags;
    UserActivity& _activity;
    Clock& _clock;
    EloTimeRange _currentTimeRange = EloTimeRange::Days7;
};

} // namespace Chess::Accounts
