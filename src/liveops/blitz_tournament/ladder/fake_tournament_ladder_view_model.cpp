/*
 * Shows the bracket between games and starts the next one before a countdown runs out. The play
 * button's visibility is more than display: it decides whether the countdown runs, whether a press
 * is accepted and whether leaving needs confirmation. Pressing play stops the countdown, loads the
 * rooms and opens matchmaking, while a failure brings the countdown back. Both coroutines check
 * after their wait whether the player is leaving, so that they don't disturb the next screen.
 */
#include "liveops/blitz_tournament/ladder/fake_tournament_ladder_view_model.h"

#include "account/signed_in/account.h"
#include "account/wallet/wallet.h"
#include "core/log/crashlytics_exceptions.h"
#include "core/log/log.h"
#include "core/rooms/online_game_preferences.h"
#include "liveops/blitz_tournament/flow/fake_tournament_states.h"
#include "liveops/weekly/event_room.h"
#include "online/match/rooms/rooms_repository.h"
#include "online/protocol/online_errors.h"
#include "ui/framework/errors/wrong_api_view_models.h"
#include "ui/framework/popups/dialog_manager.h"
#include "ui/kit/panels/error_panel_view_model.h"
#include "ui/kit/timers/text_timer.h"
#include "ui/kit/tournament_popups/tournament_popup_view_models.h"

namespace Chess::LiveOps {
namespace {

constexpr int GlowSeconds = 10;

// The stage's numeric value is the index, so the array must keep the order of the enum. A value
// beyond the three stages makes `at` throw.
const Accounts::DefinedTransaction& RewardOf(UserProgress stage) {
    namespace Reward = Accounts::Reward;
    constexpr std::array rewards = {&Reward::FakeTournamentQuarterfinal, &Reward::FakeTournamentSemifinal,
                                    &Reward::FakeTournamentFinal};
    return *rewards.at(static_cast<std::size_t>(stage));
}

} // namespace

FakeTournamentLadderViewModel::FakeTournamentLadderViewModel(
    TournamentLogicManager& tournament, TournamentEntry& entry, Online::OnlineModeServices& mode,
    Online::RoomsRepository& rooms, Accounts::Wallet& wallet, OnlineGamePreferences& quickGamePreferences,
    DialogManager& dialogs, CrashlyticsExceptions& crashes, LocalizationManager& texts, Clock& clock)
    : _tournament(tournament), _entry(entry), _mode(mode), _rooms(rooms), _wallet(wallet),
      _quickGamePreferences(quickGamePreferences), _dialogs(dialogs), _crashes(crashes), _texts(texts),
      _clock(clock), _joinGameTimer(clock) {}

FakeTournamentLadderViewState FakeTournamentLadderViewModel::InitState(const HandOver&) {
    _tournament.Progress().UpdateUserAvatarId(_mode.Account.Profile.AvatarId());
    _quickGamePreferences.ResetOpponentAvatarIdOverride();
    const bool isWon = _tournament.IsTournamentWon();
    const bool isOver = isWon || _tournament.IsTournamentLost();
    // A win is tested first, so by the second test "over" can only mean lost.
    return {.StatusTextKey = isWon    ? "you_are_champion"
                             : isOver ? "you_have_lost"
                                      : "join_game_before_time",
            .IsPlayButtonVisible = !isOver,
            .IsPlayAgainButtonVisible = isOver,
            .GoldPrice = _tournament.GetTournamentEntryGoldFee(),
            .EnergyPrice = _tournament.GetTournamentEntryEnergyFee(),
            .Bracket = TournamentBracketViewState::Of(_tournament)};
}

void FakeTournamentLadderViewModel::Init(const HandOver&) {
    Observe(_joinGameTimer, &CountDownTimer::OnCountDownTick,
            [this](int remainingSeconds) { RequestUpdateJoinGameTimer(remainingSeconds); });
    Observe(_joinGameTimer, &CountDownTimer::OnComplete, [this] { Forget(RequestCompleteJoinGameTimer()); });
    // The observers are in place before the countdown starts. A finished tournament has no game to
    // wait for and starts none.
    if (State().IsPlayButtonVisible) {
        StartJoinGameTimer();
    }
}

void FakeTournamentLadderViewModel::Clear() {
    _joinGameTimer.StopCountDown();
    // The error panel is opened by this view model, so it must not stay behind on the next screen.
    _mode.Ui.ClosePanel(ErrorPanelViewModel::Tag);
}

void FakeTournamentLadderViewModel::StartJoinGameTimer() {
    const int seconds = _tournament.GetTournamentJoinGameTimerSeconds();
    // Sets the text and glow for the full time directly, without relying on a first tick.
    RequestUpdateJoinGameTimer(seconds);
    _joinGameTimer.StartCountDown(seconds);
}

void FakeTournamentLadderViewModel::RequestUpdateJoinGameTimer(int remainingSeconds) {
    Update([&](auto& state) {
        state.TimeText = FormatClockText(remainingSeconds);
        // The glow is off with 11 seconds left and on with 10.
        state.IsGlowVisible = remainingSeconds <= GlowSeconds;
    });
}

Task<> FakeTournamentLadderViewModel::RequestCompleteJoinGameTimer() {
    // Hidden before the wait below, so that a press during it is refused by
    // RequestOpenRoomMatching.
    Update([](auto& state) {
        state.IsPlayButtonVisible = false;
        state.StatusTextKey = "time_is_up_missed_game";
    });
    _dialogs.DismissAll();
    // Gives the dismissed dialogs time to hide before the popup appears.
    co_await _clock.Delay(DialogManager::HideDuration, Lifetime());
    // A change of screen that started meanwhile, such as a friend's challenge accepted, takes the player
    // away: the news would stand over the next screen.
    if (_mode.Context.Navigation().IsLeavingScreen()) {
        co_return;
    }
    // Playing again is offered only through the popup's callback, not as soon as the time is up.
    const auto offerPlayAgain = [this] {
        Update([](auto& state) { state.IsPlayAgainButtonVisible = true; });
    };
    _mode.Ui.ShowPopup(TournamentTimeIsUpPopupViewModel::Tag,
                       TournamentTimeIsUpPopupViewModel::Request{offerPlayAgain});
}

void FakeTournamentLadderViewModel::RequestOpenRoomMatching() {
    // The loading flag keeps a second press from opening matchmaking twice while the rooms are
    // fetched.
    if (State().IsPlayButtonVisible && !State().IsLoading) {
        Forget(OpenRoomMatching());
    }
}

Task<> FakeTournamentLadderViewModel::OpenRoomMatching() {
    Update([](auto& state) { state.IsLoading = true; });
    // Stopped before the request, so that a slow answer can't let the time run out on a player who
    // has already pressed play.
    _joinGameTimer.StopCountDown();
    // Taken before the first wait, so that it notices a change of screen during the request.
    const ScreenWatch screen = _mode.Context.Navigation().Watch(Lifetime());
    try {
        const Online::OnlineRoom room = EventRoomOf(co_await _rooms.GetRooms(false));
        // The rooms may come after the player has left, or while a change of screen is under way, such as a
        // friend's challenge accepted meanwhile: the matchmaking would replace the next screen.
        if (screen.IsLeft()) {
            co_return;
        }
        const TournamentProgress& progress = _tournament.Progress();
        // The reward for the current stage is opened here and handed on uncommitted: a player in
        // the semifinal carries the semifinal's reward into the search. The bracket's opponent
        // lends the avatar.
        _mode.Context.OpenFakeTournamentMatchmakingScreen<FakeTournamentMatchmakingContextState>(
            room, _wallet.New(RewardOf(progress.CurrentUserProgress())),
            progress.GetUserOpponentCurrentTournamentPlayer().AvatarId);
    } catch (const std::exception&) {
        if (screen.IsGone()) {
            co_return;
        }
        // The screen is usable again: play can be pressed, and the countdown starts from its full
        // length, not from where it stopped.
        Update([](auto& state) { state.IsLoading = false; });
        StartJoinGameTimer();
        HandleOpenRoomError(std::current_exception());
    }
}

void FakeTournamentLadderViewModel::HandleOpenRoomError(const std::exception_ptr& error) {
    using namespace Online;
    // The cause is used to classify the error, while the log below records the error in full.
    const std::exception_ptr cause = CauseOf(error);
    if (ApiErrorType::IsRegistrationIncomplete(cause)) {
        const auto& profile = _mode.Account.Profile;
        _crashes.LogPlayerProfileException({profile.Name(), profile.CountryCode(), profile.AvatarId()},
                                           "Account Registration Incomplete - Tournament - OpenRoom");
    } else {
        Log::RecordException(DescribeFully(error));
    }
    // What the player sees is decided apart from what was recorded, so an incomplete registration
    // passes through these tests too. An error that fits neither branch is only recorded.
    if (ApiErrorType::IsUnsupportedClientVersion(cause)) {
        if (!_dialogs.IsAttached(WrongApiDialogViewModel::Tag)) {
            _dialogs.Attach(WrongApiDialogViewModel::Tag);
        }
    } else if (ErrorAs<OnlineOperationException>(error) || ErrorAs<NoInternetException>(error)) {
        // A lost connection is told as a failed request is: otherwise the player would only see the countdown
        // start again, and press play in vain.
        _mode.Ui.ShowPanel(ErrorPanelViewModel::Tag, GenericErrorStrings::NoInternet(_texts));
    }
}

void FakeTournamentLadderViewModel::RequestBack() {
    // While a game can still be played, leaving has to be confirmed first. After a win, a loss or
    // a missed game there is nothing left to lose, so the bracket is reset and the player leaves
    // at once.
    if (State().IsPlayButtonVisible) {
        _mode.Ui.ShowPopup(TournamentExitPopupViewModel::Tag,
                           TournamentExitPopupViewModel::Request{[this] { RequestQuitTournament(); }});
    } else {
        _tournament.Progress().ResetTournamentProgress();
        RequestQuitTournament();
    }
}

void FakeTournamentLadderViewModel::RequestQuitTournament() {
    // Neither the countdown nor a late list of rooms may turn the player back.
    RenewLifetime();
    Forget(_mode.Context.Exit());
}

} // namespace Chess::LiveOps
