/*
 * Declares the view states, effects and view models behind the arena banner and the host that
 * places it. The host finds the current tournament and registers it for the banner, which then
 * builds its whole state from the tournament, the timer and the player's right to enter. Optional
 * members of the state stand for parts that come and go with the phase.
 */
#pragma once

#include "tournaments/arena/model/arena_tournament.h"
#include "ui/framework/view/view_model.h"
#include "ui/kit/timers/count_down_timer.h"

namespace Chess {
class LocalizationManager;
class UIManager;
} // namespace Chess

namespace Chess::Arena {

class ArenaEntrance;

struct ArenaBannerTimerAreaViewState {
    QString TimerInfoText;
    QString TimeText;

    VIEW_FIELDS(TimerInfoText, TimeText)
};

struct ArenaBannerProgressViewState {
    QString ProgressText;
    int OnlineGamesPlayed = 0;
    int MinOnlineGamesPlayedToJoin = 0;

    VIEW_FIELDS(ProgressText, OnlineGamesPlayed, MinOnlineGamesPlayedToJoin)
};

// Tells `RequestClickMainButton` what a click means. `Undefined` stands for a button that is still
// loading.
enum class ArenaBannerButtonType { Undefined, Retry, ClaimRewards, Ranking, UpdateApp };

struct ArenaBannerButtonViewState {
    // Not among the `VIEW_FIELDS`: the view model reads it back from its own state when the button
    // is clicked.
    ArenaBannerButtonType Type = ArenaBannerButtonType::Undefined;
    QString ButtonText;
    QString ButtonIcon;
    bool IsLoadingVisible = false;

    VIEW_FIELDS(ButtonText, ButtonIcon, IsLoadingVisible)
};

/// A part that is empty is hidden.
struct ArenaBannerViewState {
    QString TitleText;
    QString DescriptionText;
    // Set only while counting down to a change of phase; `OnUpdateTimer` relies on this to know
    // whether there is a time to update.
    std::optional<ArenaBannerTimerAreaViewState> TimerAreaViewState;
    // Set only for a player who may not join yet.
    std::optional<ArenaBannerProgressViewState> ProgressViewState;
    std::optional<ArenaBannerButtonViewState> MainButtonViewState;
    // True for the countdown and for the player who may not join yet; in the other states only the
    // main button can lead on.
    bool IsBannerButtonInteractable = false;

    VIEW_FIELDS(TitleText, DescriptionText, TimerAreaViewState, ProgressViewState, MainButtonViewState,
                IsBannerButtonInteractable)
};

// `HideBanner` is raised when no tournament was handed over, the other when the countdown
// completes and the tournament has ended.
struct ArenaBannerViewEffect {
    struct HideBanner {};
    struct InvokeTournamentFinishedTimerEndedAction {};

    using Any = std::variant<HideBanner, InvokeTournamentFinishedTimerEndedAction>;
};

/// Advertises the tournament that it is handed, and follows it through its phases.
class ArenaBannerViewModel : public ViewModel<ArenaBannerViewState, ArenaBannerViewEffect::Any> {
    Q_OBJECT

public:
    ArenaBannerViewModel(ArenaEntrance& entrance, UIManager& ui, LocalizationManager& texts, Clock& clock)
        : _entrance(entrance), _ui(ui), _texts(texts), _clock(clock), _timer(clock) {}

    Q_INVOKABLE void RequestClickBannerButton();
    Q_INVOKABLE void RequestClickMainButton();

private:
    ArenaBannerViewState InitState(const HandOver&) override { return {}; }
    void Init(const HandOver& data) override;
    // Stops the ticks, which would otherwise go on changing the state of a banner that is gone.
    void Clear() override { _timer.StopCountDown(); }

    bool IsUserAbleToJoinArenaTournament() const;
    void ShowPhase();
    void OnUserNotAbleToJoin();
    void OnCountdown(const char* captionKey);
    void OnUpdateTimer(int seconds);
    void OnTimerComplete();
    void OnTournamentFinished();
    Task<> LoadPersonalRewards();
    Task<> OfferClaim();
    void ShowFinished(ArenaBannerButtonType button);
    ArenaBannerButtonViewState ButtonOf(ArenaBannerButtonType type) const;

    ArenaEntrance& _entrance;
    UIManager& _ui;
    LocalizationManager& _texts;
    Clock& _clock;
    /// To the end of the current phase.
    CountDownTimer _timer;
    // Null until `Init`, and after it if none was handed over. The phase methods dereference it
    // unchecked, so they must not run before that check.
    ArenaTournamentPtr _tournament;
    // Filled by `LoadPersonalRewards` and read by `OfferClaim`.
    ArenaPersonalRewards _personalRewards;
};

struct ArenaBannerHostViewState {
    bool IsBannerShown = false;

    VIEW_FIELDS(IsBannerShown)
};

/// Holds the banner on the list of rooms for as long as an arena runs.
class ArenaBannerHostViewModel : public ViewModel<ArenaBannerHostViewState> {
    Q_OBJECT

public:
    ArenaBannerHostViewModel(ArenaEntrance& entrance, BundleRegistry& registry)
        : _entrance(entrance), _registry(registry) {}

    // The default state has `IsBannerShown` false. Nothing here shows the banner again until the
    // next `Init`.
    Q_INVOKABLE void RequestHideBanner() { SetState({}); }

private:
    ArenaBannerHostViewState InitState(const HandOver&) override { return {}; }
    void Init(const HandOver&) override { Forget(ShowBanner()); }
    Task<> ShowBanner();

    ArenaEntrance& _entrance;
    BundleRegistry& _registry;
};

} // namespace Chess::Arena
