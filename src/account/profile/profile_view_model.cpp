/*
 * Shows the signed-in player's own values and a chart of their Elo, read from the account and the
 * local stats. `InitState` builds the whole state, while `SetEloHistory` and
 * `RequestRefreshProfileUI` later replace parts of it through the same helpers, so the texts are
 * formed alike. The chosen period is also kept in a member, outside the view state, so that a
 * newly built state starts with it.
 */
#include "account/profile/profile_view_model.h"

#include "account/profile/profile_context.h"
#include "account/signed_in/account.h"
#include "account/storage/stats.h"
#include "core/analytics/user_activity.h"
#include "core/countries/countries.h"
#include "runtime/format.h"
#include "ui/kit/panels/scoped_loading_panel.h"

namespace Chess::Accounts {
namespace {

constexpr auto NoElo = "---";

} // namespace

ProfileViewModel::ProfileViewModel(Account& account, Stats& stats, ProfileContext& context,
                                   CountryFlags& countryFlags, UIManager& ui, UserActivity& activity,
                                   Clock& clock)
    : _account(account), _stats(stats), _context(context), _countryFlags(countryFlags), _ui(ui),
      _activity(activity), _clock(clock) {}

void ProfileViewModel::SetEloHistory(int buttonIndex) {
    // The index isn't checked here. Index 2 charts 90 days, and one that is no range, such as 9,
    // charts a week.
    const auto range = static_cast<EloTimeRange>(buttonIndex);
    Update([&](auto& state) {
        state.EloProgress = PlayerELOProgress::Of(_stats, range, _clock.UtcNow());
        state.HistoryButtonIndex = buttonIndex;
    });
    // Later refreshes and the next `InitState` chart this period again.
    _currentTimeRange = range;
}

void ProfileViewModel::SelectTab(int tabId) {
    // An id that is no tab, such as 2, raises `std::out_of_range` before the assignment, so the
    // tab stays as it was.
    Update([tabId](auto& state) { state.Tab = ProfileFlatTabIDParser::From(tabId); });
}

void ProfileViewModel::RequestEditProfile() {
    _context.OpenProfileSetupScreen();
}

void ProfileViewModel::RequestBack() {
    Forget(_context.Back());
}

void ProfileViewModel::RequestOpenShop() {
    // A tap that comes before the screen is initialized is dropped.
    if (!IsInitialized()) {
        return;
    }
    emit OnOpenShop();
}

PlayerInfo ProfileViewModel::GetPlayerInfo() const {
    const StatsStorage& stored = _stats.Stored;
    // A rating below 1 is shown as dashes: 0 gives "---", and 1200 gives "1200".
    const int elo = stored.EloRating.Value();
    return {_account.Profile.Name(), elo < 1 ? NoElo : QString::number(elo),
            QString::number(stored.XpRating.Value()), _account.OnlineStatus()};
}

// The tab isn't set here, so a new state starts on `PROFILE`.
ProfileViewState ProfileViewModel::InitState(const HandOver&) {
    const StatsStorage& stored = _stats.Stored;
    return {
        .Player = GetPlayerInfo(),
        .Avatar = {.AvatarID = _account.Profile.AvatarId(),
                   .CountryFlag = _countryFlags.GetFlag(_account.Profile.CountryCode()).toString(),
                   .EditProfileIconEnabled = true,
                   .HasSpecialFrame = _account.HasGoldenFrame()},
        .Onboarding = {_stats.OnboardingProgress(), Format("{0}/{1}", stored.OnboardingGamesCompleted.Value(),
                                                           stored.OnboardingGamesNeeded.Value())},
        .EloProgress = PlayerELOProgress::Of(_stats, _currentTimeRange, _clock.UtcNow()),
        .HistoryButtonIndex = static_cast<int>(_currentTimeRange),
    };
}

void ProfileViewModel::Init(const HandOver&) {
    _activity.PlayerProfileShow();
    RaiseEffect(ProfileViewEffect::SetProfileVisible{});
    SetupProfile();
}

void ProfileViewModel::SetupProfile() {
    // For a completed account the values that `InitState` has read will do.
    if (_account.IsCompleted()) {
        return;
    }
    const ScopedLoadingPanel loading(_ui);
    RequestRefreshProfileUI();
}

void ProfileViewModel::RequestRefreshProfileUI() {
    // False brings the profile block back if an earlier error had hidden it.
    RaiseEffect(ProfileViewEffect::ShowError{false});
    // Only the player's values and the chart are read again. The avatar and the onboarding
    // progress stay as `InitState` set them.
    Update([this](auto& state) {
        state.Player = GetPlayerInfo();
        state.EloProgress = PlayerELOProgress::Of(_stats, _currentTimeRange, _clock.UtcNow());
    });
}

} // namespace Chess::Accounts
