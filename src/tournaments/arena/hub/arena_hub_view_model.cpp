/*
 * Shows the arena hub for the tournament it is handed. Init checks the hand-over, subscribes to
 * the timer and the application, and refreshes. A refresh draws the phase from the data at hand,
 * then loads fresh player numbers and, in the read-only phase, looks for rewards. The end of a
 * countdown or a return from the background starts it again. These steps share _tournament, which
 * a load may replace and Clear resets.
 */
#include "tournaments/arena/hub/arena_hub_view_model.h"

#include "core/log/log.h"
#include "core/texts/localization_manager.h"
#include "online/screens/context/generic_online_context_state.h"
#include "platform/application_events.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "shop/shop_screen/shop_popup.h"
#include "tournaments/arena/hub/arena_entrance.h"
#include "tournaments/arena/prizes/arena_rewards_popups.h"
#include "tournaments/arena/ranking/arena_ranking_dialog_view_model.h"
#include "ui/kit/panels/error_panel_view_model.h"

namespace Chess::Arena {

namespace {

constexpr Duration TimerFinishedRefreshDelay = 2s;
constexpr Duration CheckPersonalRewardsDelay = 1s;

} // namespace

ArenaHubViewModel::ArenaHubViewModel(Online::OnlineModeServices& mode, ArenaEntrance& entrance,
                                     ArenaPayments& payments, Accounts::Wallet& wallet,
                                     Accounts::IOutOfCurrencyOffer& offer,
                                     Shop::CurrencyPanelViewModel& currencyPanel, Shop::ShopPopup& shop,
                                     DialogManager& dialogs, CrashlyticsExceptions& profileFaults,
                                     ApplicationEvents& application, LocalizationManager& texts, Clock& clock)
    : _mode(mode), _entrance(entrance), _payments(payments), _wallet(wallet), _offer(offer),
      _currencyPanel(currencyPanel), _shop(shop), _dialogs(dialogs), _profileFaults(profileFaults),
      _application(application), _texts(texts), _clock(clock), _countdown(clock) {}

ArenaHubViewState ArenaHubViewModel::InitState(const HandOver&) {
    // Placeholders until the first refresh; with the button disabled, RequestHubAction ignores a
    // press.
    return {.NumberOfPlayersText = _texts.Localize("x_players_already_joined", QString("???")),
            .ArenaHubButtonViewState = {.ButtonLabelText = "-", .IsEnabled = false},
            .StatusViewState = {"---", false, "---"},
            .RankingButtonPlayersNumberText = "-"};
}

void ArenaHubViewModel::Init(const HandOver& data) {
    // An empty hand-over becomes a default request, whose null tournament takes the way out below.
    const Request request = data.Or(Request());
    if (!request.Tournament) {
        Log::Error("Missing ArenaTournament, forget to pass it?", this);
        return Forget(LeaveOnArrival());
    }
    if (request.Tournament->IsEnded()) {
        Log::Warning("Arena Tournament is over, back to menu", this);
        return Forget(LeaveOnArrival());
    }
    // Set before the subscriptions and the refresh, since both lead to code that dereferences it.
    // On the early ways out it stays null, and the dialog requests then do nothing.
    _tournament = request.Tournament;
    Observe(_currencyPanel, &Shop::CurrencyPanelViewModel::OnShopTabRequested, [this] { _shop.Open(); });
    Observe(_application, &ApplicationEvents::PauseChanged,
            [this](bool isPaused) { RefreshScreenFromBackground(isPaused); });
    Observe(_countdown, &CountDownTimer::OnCountDownTick, [this](int seconds) { ShowCountdown(seconds); });
    Observe(_countdown, &CountDownTimer::OnComplete, [this] {
        // The placeholders cover the two seconds in which the old phase is over and the new one
        // has not been drawn.
        OnBeforeRefresh();
        Forget(RefreshScreenAfter(TimerFinishedRefreshDelay));
    });
    RefreshScreen();
    if (request.ShowRanking) {
        RequestShowRankingDialog();
    }
}

void ArenaHubViewModel::Clear() {
    _countdown.StopCountDown();
    _tournament.reset();
    _mode.Ui.ClosePanel(ErrorPanelViewModel::Tag);
}

void ArenaHubViewModel::RequestBack() {
    if (_mode.Context.IsActive()) {
        Forget(_mode.Context.Exit());
    }
}

// While the way back from a game is still under way, an exit only waits for that.
Task<> ArenaHubViewModel::LeaveOnArrival() {
    co_await _mode.Context.Exit();
    // Does nothing if the first exit has already left the context, because RequestBack checks that
    // it is active.
    RequestBack();
}

void ArenaHubViewModel::RequestShowRankingDialog() {
    if (_tournament) {
        _mode.Ui.ShowPopup(ArenaRankingDialogViewModel::Tag, _tournament);
    }
}

void ArenaHubViewModel::RequestShowRewardGroupsDialog() {
    if (_tournament) {
        // This popup and the peek popup lead to each other: it gets ShowRewardsPeekPopup as its
        // callback, and the peek popup gets one that calls this method again.
        _mode.Ui.ShowPopup(ArenaRewardsPopupViewModel::Tag,
                           ArenaRewardsPopupViewModel::Request{
                               _tournament, std::bind_front(&ArenaHubViewModel::ShowRewardsPeekPopup, this)});
    }
}

void ArenaHubViewModel::ShowRewardsPeekPopup(const std::vector<ArenaRewardViewState>& rewards) {
    _mode.Ui.ShowPopup(
        ArenaRewardsPeekPopupViewModel::Tag,
        ArenaRewardsPeekPopupViewModel::Request{rewards, [this] { RequestShowRewardGroupsDialog(); }});
}

void ArenaHubViewModel::RefreshScreen() {
    // Drawn from what is known, so the screen does not wait for the loads started below.
    ShowPhase();
    if (!_tournament->IsEnded()) {
        Forget(LoadNumbersOfJoinedPlayers());
    }
    if (_tournament->IsReadOnly()) {
        Forget(CheckForPersonalRewardsIfNeeded());
    }
}

Task<> ArenaHubViewModel::RefreshScreenAfter(Duration delay) {
    // Bound to the hub's lifetime, as the refresh after it needs the _tournament that Clear
    // resets.
    co_await _clock.Delay(delay, Lifetime());
    RefreshScreen();
}

void ArenaHubViewModel::RefreshScreenFromBackground(bool isPaused) {
    if (isPaused) {
        _countdown.HandleApplicationPause();
    } else {
        // Time has passed in the background and the phase may have changed, so the screen is
        // rebuilt instead of resuming the old countdown.
        OnBeforeRefresh();
        RefreshScreen();
    }
}

void ArenaHubViewModel::OnBeforeRefresh() {
    Update([](auto& state) {
        state.StatusViewState = {"-"};
        state.ArenaHubButtonViewState = {"-", true, false};
    });
}

void ArenaHubViewModel::ShowPhase() {
    const bool isPending = _tournament->IsPending();
    Update([&](auto& state) {
        state.ArenaHubButtonViewState = GetButtonViewState();
        // Someone who has joined a pending tournament can do nothing but wait, so the button goes.
        // Others can still join before the start.
        state.IsArenaHubButtonVisible = !(isPending && _tournament->IsPlayerTournamentParticipant());
    });
    ShowNumberOfPlayers();
    if (isPending || _tournament->IsActive()) {
        const int seconds = _tournament->TimeLeftToStateChange();
        // Has to be set before ShowCountdown, here and on later ticks, reads it for the caption.
        _countdownCaptionKey = isPending ? "starts_in" : "ends_in";
        _countdown.StartCountDown(seconds);
        // Shown at once, so that the status does not keep its placeholder until the first tick.
        ShowCountdown(seconds);
    } else {
        // A tick still to come would write the time over the finished text.
        _countdown.StopCountDown();
        Update([this](auto& state) { state.StatusViewState = {_texts.Localize("tournament_finished")}; });
    }
}

void ArenaHubViewModel::ShowNumberOfPlayers() {
    Update([this](auto& state) {
        state.NumberOfPlayersText = _texts.Localize("x_players_already_joined", _tournament->Data.Size);
        state.RankingButtonPlayersNumberText = QString::number(_tournament->Data.Size);
    });
}

void ArenaHubViewModel::ShowCountdown(int seconds) {
    Update([&](auto& state) {
        state.StatusViewState = {_texts.Localize(_countdownCaptionKey), true,
                                 ArenaTimeFormatter::FormatTime(seconds)};
    });
}

void ArenaHubViewModel::ShowBusy() {
    // Replaces the whole button state, so the label and prices are gone too; ShowPhase brings them
    // back.
    Update([](auto& state) { state.ArenaHubButtonViewState = {.IsInProgress = true, .IsEnabled = false}; });
}

PurchasableProgressButtonViewState ArenaHubViewModel::GetButtonViewState() const {
    // Prices are filled in if a fee reason is given; otherwise they keep their defaults, as for
    // the free first game.
    const auto button = [this](const char* key, std::optional<ArenaFeeForReason> fee = {}) {
        PurchasableProgressButtonViewState state{_texts.Localize(key)};
        if (fee) {
            state.GoldPrice = _tournament->Data.GetFee(*fee, ResourceType::Gold);
            state.EnergyPrice = _tournament->Data.GetFee(*fee, ResourceType::Energy);
        }
        return state;
    };
    // Each check relies on those before it: the last line is reached by a participant of a
    // tournament that is neither ended, read-only nor pending.
    if (_tournament->IsEnded()) {
        return button("action_retry");
    }
    if (_tournament->IsReadOnly()) {
        return button(_tournament->CanPlayerClaimRewards() ? "action_claim_rewards" : "action_ranking");
    }
    if (!_tournament->IsPlayerTournamentParticipant()) {
        return button("action_join", ArenaFeeForReason::Join);
    }
    if (_tournament->IsPending()) {
        return button("action_join");
    }
    // Uses the same test as OpenRoom, so the price shown and the fee taken agree: with 0 games
    // played the button has no price, from 1 on it shows the game fee.
    return IsNextGameFree() ? button("action_start_playing")
                            : button("action_next_game", ArenaFeeForReason::Game);
}

Task<> ArenaHubViewModel::LoadNumbersOfJoinedPlayers() {
    // Forces a reload, as a cached tournament would give the old number of players. A null result
    // keeps the present tournament, so the hub goes on with what it has.
    if (const ArenaTournamentPtr fresh = co_await _entrance.CurrentTournament(true, Lifetime())) {
        // Swaps the object under tasks that are still running, which is why those that load
        // rewards hold a pointer of their own.
        _tournament = fresh;
    }
    ShowNumberOfPlayers();
}

Task<> ArenaHubViewModel::CheckForPersonalRewardsIfNeeded() {
    ShowBusy();
    co_await _clock.Delay(CheckPersonalRewardsDelay, Lifetime());
    // Read after the delay, so a tournament that arrived in the meantime is used, and copied so
    // that it stays the same object during the load.
    if (const ArenaTournamentPtr tournament = _tournament; tournament->HasPlayerUnclaimedRewards()) {
        try {
            // The returned rewards are not needed here; ShowPhase asks the tournament afterwards
            // whether they can be claimed.
            co_await tournament->GetPersonalRewards();
        } catch (const std::exception&) {
            // The claim button loads them again, and tells of a failure.
        }
    }
    // Reached after a load, a failed load or with nothing to claim, and in each case it ends the
    // busy state set above.
    ShowPhase();
}

} // namespace Chess::Arena
