/*
 * Carries out the hub's main button. RequestHubAction picks the step by the tournament's phase;
 * joining, opening a game and loading rewards then set the button busy and do their work. Their
 * failures meet in HandleFailure, which tells the player or logs the error and refreshes the
 * screen, so that the button becomes usable again.
 */
#include "account/signed_in/account.h"
#include "account/storage/stats.h"
#include "account/wallet/fees.h"
#include "account/wallet/out_of_currency_offer.h"
#include "account/wallet/rewards.h"
#include "account/wallet/wallet.h"
#include "core/log/crashlytics_exceptions.h"
#include "core/log/log.h"
#include "core/rooms/room_pictures.h"
#include "online/protocol/online_errors.h"
#include "tournaments/arena/game/arena_states.h"
#include "tournaments/arena/hub/arena_hub_view_model.h"
#include "tournaments/arena/model/arena_payments.h"
#include "tournaments/arena/prizes/arena_personal_rewards_dialog_view_model.h"
#include "ui/framework/errors/wrong_api_view_models.h"
#include "ui/framework/navigation/context_internal.h"
#include "ui/framework/popups/dialog_manager.h"
#include "ui/framework/popups/ui_manager.h"
#include "ui/kit/panels/error_panel_view_model.h"

namespace Chess::Arena {

namespace {

namespace Fee = Accounts::Fee;
namespace Reward = Accounts::Reward;

// The button stays busy for this time after a join, until the refresh redraws it.
constexpr Duration RefreshScreenAfterJoinSuccessDelay = 2s;
constexpr int TurnTimeSec = 30;

QString ToShortTournamentId(const QString& id) {
    // Takes the part after the last underscore: "arena_blitz_77" gives "77", and an id without an
    // underscore stays whole.
    return id.section('_', -1);
}

} // namespace

void ArenaHubViewModel::RequestHubAction() {
    // ShowBusy disables the button, so a second press during a running action is dropped here.
    if (!State().ArenaHubButtonViewState.IsEnabled) {
        return;
    }
    // The order matters and follows GetButtonViewState: claiming comes before the plain read-only
    // case, which would lead to the ranking instead, and joining comes before playing. A
    // participant of a pending tournament matches no branch; ShowPhase hides the button for them.
    if (_tournament->IsEnded()) {
        RequestBack();
    } else if (_tournament->CanPlayerClaimRewards()) {
        Forget(LoadPersonalRewards());
    } else if (_tournament->IsReadOnly()) {
        RequestShowRankingDialog();
    } else if (!_tournament->IsPlayerTournamentParticipant()) {
        Forget(JoinTournament());
    } else if (_tournament->IsActive()) {
        OpenRoom();
    }
}

Task<> ArenaHubViewModel::JoinTournament() {
    // Taken before the first wait, so that leaving the screen during the join is noticed.
    const ScreenWatch screen = _mode.Context.Navigation().Watch(Lifetime());
    try {
        const Accounts::Transaction fee = _wallet.New(Fee::ArenaJoin);
        ShowBusy();
        co_await _payments.Join(_tournament, fee);
        // Runs on its own, so a failure of the later refresh is not treated as a failed join.
        Forget(RefreshScreenAfter(RefreshScreenAfterJoinSuccessDelay));
    } catch (const std::exception&) {
        // Once the screen is left, Clear has reset _tournament, which the refresh in HandleFailure
        // would dereference.
        if (screen.IsLeft()) {
            co_return;
        }
        HandleFailure(std::current_exception(), "Join");
    }
}

void ArenaHubViewModel::OpenRoom() {
    ShowBusy();
    try {
        if (!_mode.Account.IsCompleted()) {
            // Thrown so that an incomplete account takes the same way as a failed opening, through
            // HandleFailure, which ends the busy state.
            throw OperationCanceledException();
        }
        // The fee and the rewards for a win and a draw are created before the opponent is sought.
        // With 0 arena games played the fee is Fee::None, from 1 on it is Fee::ArenaGame.
        _mode.Context.Open<ArenaMatchmakingContextState>(
            {_wallet.New(IsNextGameFree() ? Fee::None : Fee::ArenaGame),
             _wallet.New(Reward::ArenaWin),
             _wallet.New(Reward::ArenaDraw),
             {ToShortTournamentId(_tournament->Data.Id), OnlineRoomLogoProvider::BlitzTournamentLogoKey,
              TurnTimeSec, true, OnlineGameType::ArenaTournament}});
    } catch (const std::exception&) {
        HandleFailure(std::current_exception(), "Open");
    }
}

Task<> ArenaHubViewModel::LoadPersonalRewards() {
    ShowBusy();
    // Only the object that loads the grants can claim them, and a refresh may replace ours meanwhile.
    const ArenaTournamentPtr tournament = _tournament;
    const ScreenWatch screen = _mode.Context.Navigation().Watch(Lifetime());
    try {
        const ArenaPersonalRewards rewards = co_await tournament->GetPersonalRewards();
        // The rewards may arrive after the player has gone; the dialog would then open over
        // another screen.
        if (screen.IsLeft()) {
            co_return;
        }
        co_await ShowPersonalRewardsDialog(_mode.Ui, {tournament, rewards});
        // Also when the dialog was closed without a claim: the busy button would otherwise stay so for good.
        ShowPhase();
    } catch (const std::exception&) {
        if (screen.IsLeft()) {
            co_return;
        }
        HandleFailure(std::current_exception(), "Claim");
    }
}

void ArenaHubViewModel::HandleFailure(const std::exception_ptr& error, const char* action) {
    using namespace Online;
    const std::exception_ptr cause = CauseOf(error);
    // The first match wins, so missing funds, a lost connection and an incomplete registration are
    // dealt with before the general case, the one that records the exception.
    if (const auto shortage = ErrorAs<Accounts::WalletInsufficientFundsException>(error)) {
        _offer.UserNeeds(shortage->MissingFunds);
    } else if (ErrorAs<NoInternetException>(error)) {
        _mode.Ui.ShowPanel(ErrorPanelViewModel::Tag, GenericErrorStrings::NoInternet(_texts));
    } else if (ApiErrorType::IsRegistrationIncomplete(cause)) {
        const Accounts::Profile& profile = _mode.Account.Profile;
        _profileFaults.LogPlayerProfileException(
            {profile.Name(), profile.CountryCode(), profile.AvatarId()},
            Format("Account Registration Incomplete - {0} Arena Tournament", action));
    } else {
        Log::RecordException(DescribeFully(error));
        // Several requests can fail for the same outdated client, and the check keeps a second
        // dialog from being attached over the first.
        if (ApiErrorType::IsUnsupportedClientVersion(cause) &&
            !_dialogs.IsAttached(WrongApiDialogViewModel::Tag)) {
            _dialogs.Attach(WrongApiDialogViewModel::Tag);
        }
    }
    // Needed after each branch: ShowBusy has disabled the button, and the refresh builds it anew
    // from the phase.
    RefreshScreen();
}

bool ArenaHubViewModel::IsNextGameFree() const {
    return _mode.Stats.Stored.ArenaGamesPlayed.Value() == 0;
}

} // namespace Chess::Arena
