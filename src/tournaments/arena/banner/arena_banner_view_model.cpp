/*
 * Drives the arena banner from the tournament's current phase. `Init` takes the tournament and
 * subscribes to the timer, then `ShowPhase` picks a state: empty, finished, not yet allowed to
 * join, or counting down. When the timer completes, the phase is worked out again, which moves the
 * banner along without other events. In the finished phase the main button goes from loading to
 * claim, retry or ranking, and its type decides what a click does.
 */
#include "tournaments/arena/banner/arena_banner_view_model.h"

#include "account/current_error.h"
#include "core/log/log.h"
#include "core/texts/localization_manager.h"
#include "tournaments/arena/hub/arena_entrance.h"
#include "tournaments/arena/prizes/arena_personal_rewards_dialog_view_model.h"
#include "tournaments/arena/ranking/arena_ranking_dialog_view_model.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Arena {

namespace {

using enum ArenaBannerButtonType;

// Holds back the request for the rewards; the button shows loading meanwhile.
constexpr Duration LoadingPersonalRewardsDelay = 1s;

} // namespace

void ArenaBannerViewModel::Init(const HandOver& data) {
    _tournament = data.Or(ArenaTournamentPtr());
    if (!_tournament) {
        Log::Error("Missing ArenaTournament, forget to pass it?", this);
        // Returns before the timer is observed, and leaves the state empty, so the banner button
        // is not interactable while `_tournament` is null.
        return RaiseEffect(ArenaBannerViewEffect::HideBanner());
    }
    if (_tournament->IsAppUpdateNeeded()) {
        // An outdated app gets just the update button: no timer runs and no phase is followed.
        return SetState(
            {.DescriptionText = _texts.Localize("update_desc"), .MainButtonViewState = ButtonOf(UpdateApp)});
    }
    Observe(_timer, &CountDownTimer::OnCountDownTick, [this](int seconds) { OnUpdateTimer(seconds); });
    Observe(_timer, &CountDownTimer::OnComplete, [this] { OnTimerComplete(); });
    ShowPhase();
}

void ArenaBannerViewModel::RequestClickBannerButton() {
    // Asked anew at the click, since the tournament may have closed after the state was set. Both
    // branches need a tournament, which is there in each state that makes the banner interactable.
    if (IsUserAbleToJoinArenaTournament()) {
        _entrance.StartArenaHub(_tournament);
    } else {
        _entrance.OpenRooms();
    }
}

void ArenaBannerViewModel::RequestClickMainButton() {
    // Without a main button the type falls back to `Undefined`, and the click does nothing.
    switch (State().MainButtonViewState.value_or(ArenaBannerButtonViewState()).Type) {
    case Retry:
        return OnTournamentFinished();
    case ClaimRewards:
        return Forget(OfferClaim());
    case Ranking:
        return _ui.ShowPopup(ArenaRankingDialogViewModel::Tag, _tournament);
    case UpdateApp:
        return _entrance.OpenUpdateLink();
    case Undefined:
        return;
    }
}

bool ArenaBannerViewModel::IsUserAbleToJoinArenaTournament() const {
    // The last second still counts: with 0 seconds left joining is allowed, with -1 it is not.
    return _entrance.MayEnter(*_tournament) && _tournament->SecondsLeftTo(_tournament->Data.EndActive) >= 0;
}

void ArenaBannerViewModel::ShowPhase() {
    // The order matters: an ended or read-only tournament must be caught before the question of
    // joining, or it could show the progress towards a tournament that is over.
    if (_tournament->IsEnded()) {
        SetState({});
    } else if (_tournament->IsReadOnly()) {
        OnTournamentFinished();
    } else if (!IsUserAbleToJoinArenaTournament()) {
        OnUserNotAbleToJoin();
    } else {
        OnCountdown(_tournament->IsPending() ? "starts_in" : "ends_in");
    }
}

void ArenaBannerViewModel::OnUserNotAbleToJoin() {
    const int played = _entrance.OnlineGamesPlayed();
    const int needed = _entrance.MinOnlineGamesPlayedToJoin();
    SetState({.TitleText = _texts.Localize("blitz_arena_tournament"),
              .DescriptionText = _texts.Localize("play_more_online_to_join"),
              .ProgressViewState = {{Format("{0}/{1}", played, needed), played, needed}},
              .IsBannerButtonInteractable = true});
}

// Counts down to the next change of phase, whose end leads back to `ShowPhase`. The first time
// text is set here, from the same seconds as the timer.
void ArenaBannerViewModel::OnCountdown(const char* captionKey) {
    const int seconds = _tournament->TimeLeftToStateChange();
    _timer.StartCountDown(seconds);
    SetState({.TitleText = _texts.Localize("blitz_arena_tournament"),
              .DescriptionText = _texts.Localize("win_games_get_prizes"),
              .TimerAreaViewState = {{_texts.Localize(captionKey), ArenaTimeFormatter::FormatTime(seconds)}},
              .IsBannerButtonInteractable = true});
}

void ArenaBannerViewModel::OnUpdateTimer(int seconds) {
    // The timer also runs in the finished phase, which has no timer area. Its ticks are ignored
    // there, as there is no text to update.
    if (State().TimerAreaViewState) {
        Update([&](auto& state) {
            state.TimerAreaViewState->TimeText = ArenaTimeFormatter::FormatTime(seconds);
        });
    }
}

// The timer rounds, and so may complete a moment early: the phase is read anew, never assumed.
void ArenaBannerViewModel::OnTimerComplete() {
    // After the end there is no phase left to show, so the view is told instead.
    if (_tournament->IsEnded()) {
        RaiseEffect(ArenaBannerViewEffect::InvokeTournamentFinishedTimerEndedAction());
    } else {
        ShowPhase();
    }
}

void ArenaBannerViewModel::OnTournamentFinished() {
    const int seconds = _tournament->SecondsLeftTo(_tournament->Data.EndTime);
    // With less than a second left nothing is started, and the state stays as it was.
    if (seconds < 1) {
        return;
    }
    // Runs to `EndTime` unseen, so that `OnTimerComplete` notices the end. Retry comes through
    // here too and sets the timer to the time now left.
    _timer.StartCountDown(seconds);
    if (_tournament->CanPlayerClaimRewards()) {
        Forget(LoadPersonalRewards());
    } else {
        ShowFinished(Ranking);
    }
}

Task<> ArenaBannerViewModel::LoadPersonalRewards() {
    // `Undefined` gives a button that shows loading and ignores clicks until the rewards are in.
    ShowFinished(Undefined);
    co_await _clock.Delay(LoadingPersonalRewardsDelay, Lifetime());
    try {
        _personalRewards = co_await _tournament->GetPersonalRewards();
        // The claim button appears only after `_personalRewards` is filled, as `OfferClaim` hands
        // those to the dialog.
        ShowFinished(ClaimRewards);
    } catch (const std::exception&) {
        Log::Error(Format("OnTournamentFinishedFailed: {0}", Accounts::CurrentError()), this);
        ShowFinished(Retry);
    }
}

Task<> ArenaBannerViewModel::OfferClaim() {
    co_await ShowPersonalRewardsDialog(_ui, {_tournament, _personalRewards});
    // Asks the tournament, not the dialog, whether anything was claimed. A player who closes it
    // without claiming keeps the claim button.
    if (!_tournament->HasPlayerUnclaimedRewards()) {
        ShowFinished(Ranking);
    }
}

void ArenaBannerViewModel::ShowFinished(ArenaBannerButtonType button) {
    SetState({.TitleText = _texts.Localize("tournament_finished"), .MainButtonViewState = ButtonOf(button)});
}

ArenaBannerButtonViewState ArenaBannerViewModel::ButtonOf(ArenaBannerButtonType type) const {
    switch (type) {
    case Retry:
        return {type, _texts.Localize("action_retry")};
    case ClaimRewards:
        return {type, _texts.Localize("claim"), "gift"};
    case Ranking:
        return {type, _texts.Localize("action_ranking"), "ranking"};
    case UpdateApp:
        return {type, _texts.Localize("download_button")};
    case Undefined:
        break;
    }
    return {.IsLoadingVisible = true};
}

Task<> ArenaBannerHostViewModel::ShowBanner() {
    if (const ArenaTournamentPtr tournament = co_await _entrance.CurrentTournament(false, Lifetime())) {
        // Registered before the banner is shown, so that the tournament is in place when the
        // banner's view model needs it. Without a current tournament the host's state stays
        // hidden.
        _registry.Register<ArenaBannerViewModel>(tournament);
        SetState({.IsBannerShown = true});
    }
}

} // namespace Chess::Arena
