/*
 * Gathers what the arena screen shows into one view state and takes the player's four requests as
 * invokable methods that the view can call. The status line and the main button are nested states,
 * so the whole screen is described by a single ArenaHubViewState. Joining, loading and delayed
 * refreshing are tasks, and they share the members below, above all the current tournament.
 */
#pragma once

#include "tournaments/arena/model/arena_tournament.h"
#include "ui/framework/view/view_model.h"
#include "ui/kit/buttons/button_view_states.h"
#include "ui/kit/timers/count_down_timer.h"

namespace Chess {
class ApplicationEvents;
class CrashlyticsExceptions;
class DialogManager;
class LocalizationManager;
} // namespace Chess

namespace Chess::Accounts {
class IOutOfCurrencyOffer;
class Wallet;
} // namespace Chess::Accounts

namespace Chess::Online {
struct OnlineModeServices;
}

namespace Chess::Shop {
class CurrencyPanelViewModel;
class ShopPopup;
} // namespace Chess::Shop

namespace Chess::Arena {

class ArenaEntrance;
class ArenaPayments;
// A declaration is enough here, since ShowRewardsPeekPopup takes its vector by reference; code
// that touches the elements needs the full type.
struct ArenaRewardViewState;

struct ArenaHubStatusViewState {
    QString StatusText;
    bool IsTimerVisible = false;
    QString TimerText;

    VIEW_FIELDS(StatusText, IsTimerVisible, TimerText)
};

struct ArenaHubViewState {
    QString NumberOfPlayersText;
    PurchasableProgressButtonViewState ArenaHubButtonViewState;
    ArenaHubStatusViewState StatusViewState;
    QString RankingButtonPlayersNumberText;
    /// Otherwise a label says that the player has joined.
    bool IsArenaHubButtonVisible = true;

    VIEW_FIELDS(NumberOfPlayersText, ArenaHubButtonViewState, StatusViewState, RankingButtonPlayersNumberText,
                IsArenaHubButtonVisible)
};

/// The arena's own screen. Its one main button follows the tournament's phase: join, play, claim, ranking.
class ArenaHubViewModel : public ViewModel<ArenaHubViewState> {
    Q_OBJECT

public:
    // The shared pointer keeps the tournament alive for as long as the request is held, even if
    // the schedule has replaced it meanwhile.
    struct Request {
        ArenaTournamentPtr Tournament;
        bool ShowRanking = false;
    };

    // Everything is passed by reference and kept so: the view model owns none of these objects,
    // and they must outlive it.
    ArenaHubViewModel(Online::OnlineModeServices& mode, ArenaEntrance& entrance, ArenaPayments& payments,
                      Accounts::Wallet& wallet, Accounts::IOutOfCurrencyOffer& offer,
                      Shop::CurrencyPanelViewModel& currencyPanel, Shop::ShopPopup& shop,
                      DialogManager& dialogs, CrashlyticsExceptions& profileFaults,
                      ApplicationEvents& application, LocalizationManager& texts, Clock& clock);

    Q_INVOKABLE void RequestHubAction();
    Q_INVOKABLE void RequestBack();
    Q_INVOKABLE void RequestShowRankingDialog();
    Q_INVOKABLE void RequestShowRewardGroupsDialog();

private:
    ArenaHubViewState InitState(const HandOver&) override;
    void Init(const HandOver& data) override;
    void Clear() override;
    Task<> LeaveOnArrival();

    /// What the screen shows, in arena_hub_view_model.cpp.
    void RefreshScreen();
    Task<> RefreshScreenAfter(Duration delay);
    void RefreshScreenFromBackground(bool isPaused);
    void OnBeforeRefresh();
    void ShowPhase();
    void ShowNumberOfPlayers();
    void ShowCountdown(int seconds);
    void ShowBusy();
    PurchasableProgressButtonViewState GetButtonViewState() const;
    Task<> LoadNumbersOfJoinedPlayers();
    Task<> CheckForPersonalRewardsIfNeeded();
    void ShowRewardsPeekPopup(const std::vector<ArenaRewardViewState>& rewards);

    /// What the main button does, in arena_hub_actions.cpp.
    Task<> JoinTournament();
    void OpenRoom();
    // Grants live in the tournament object that loaded them. ArenaPayments::Claim needs that same
    // object, as a newer one holds no grant ids to confirm.
    Task<> LoadPersonalRewards();
    // An exception_ptr can be carried out of a catch block, where co_await is not allowed, and
    // handled afterwards.
    void HandleFailure(const std::exception_ptr& error, const char* action);
    bool IsNextGameFree() const;

    Online::OnlineModeServices& _mode;
    ArenaEntrance& _entrance;
    ArenaPayments& _payments;
    Accounts::Wallet& _wallet;
    Accounts::IOutOfCurrencyOffer& _offer;
    Shop::CurrencyPanelViewModel& _currencyPanel;
    Shop::ShopPopup& _shop;
    DialogManager& _dialogs;
    CrashlyticsExceptions& _profileFaults;
    ApplicationEvents& _application;
    LocalizationManager& _texts;
    Clock& _clock;
    CountDownTimer _countdown;
    // Not owned, so it must point to text that outlives the view model, such as a string literal.
    const char* _countdownCaptionKey = "";
    /// Replaced by each load of the number of players.
    ArenaTournamentPtr _tournament;
};

} // namespace Chess::Arena
