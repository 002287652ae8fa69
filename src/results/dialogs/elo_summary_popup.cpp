/*
 * Holds back the dialog's buttons until its numbers have been shown. In a rated game SetElo starts
 * the counter, and the view's report of its end reveals the buttons; a friends' game reveals them
 * on showing. The onboarding variant puts a timed bar first and reaches the Elo counter only when
 * that bar is full.
 */
#include "results/dialogs/elo_summary_popup.h"

#include "core/texts/localization_manager.h"

namespace Chess::Results {
namespace {

constexpr Duration ProgressFillDuration = 700ms;
constexpr Duration CrownPunchDuration = 1s;
constexpr Duration CounterShowUpDelay = 1s;
constexpr double ProgressCompletedValue = 1;
constexpr int NoEloValue = 0;

} // namespace

// Overrides the base state, since ShowButtons is what reveals the buttons here.
SummaryDialogState EloSummaryPopup::InitState(const HandOver& data) {
    SummaryDialogState state = SummaryDialogLogic::InitState(data);
    state.AreButtonsShown = false;
    return state;
}

void EloSummaryPopup::Clear() {
    _isFriendsGame = false;
    SummaryDialogLogic::Clear();
}

void EloSummaryPopup::SetElo(int oldElo, int newElo) {
    Update([&](auto& state) {
        state.IsCounterShown = true;
        state.EloCounter = {oldElo, newElo};
    });
}

// Must come before OnShowEvent, which reads the flag; set later, it would hide the counter and
// leave nothing to bring the buttons.
void EloSummaryPopup::SetFriendsGame() {
    _isFriendsGame = true;
    Update([](auto& state) { state.IsCounterShown = false; });
}

void EloSummaryPopup::OnShowEvent() {
    SummaryDialogLogic::OnShowEvent();
    if (_isFriendsGame) {
        ShowButtonsAndCelebrate();
    }
}

void EloSummaryPopup::OnAllNumbersSet() {
    emit OnCounterAnimationComplete();
    ShowButtonsAndCelebrate();
}

void EloSummaryPopup::ShowButtons() {
    Update([this](auto& state) {
        state.AreButtonsShown = true;
        // The cancel button appears only when an analysis can be offered.
        state.IsCancelShown = IsShowAnalysis();
    });
}

void EloSummaryPopup::ShowButtonsAndCelebrate() {
    ShowButtons();
    Update([this](auto& state) { state.IsCelebrating = _services.Strings.Label == Game::LabelType::WIN; });
}

// An online result brings keys for both texts. Otherwise the title is used as it stands, and only
// the description is looked up, by the label.
void EloSummaryPopup::SetStandardTexts(SummaryDialogState& state) const {
    const LocalizationManager& texts = _services.Texts;
    if (const auto& online = Setup().OnlineResult) {
        state.Title = texts.Localize(online->CurrentLocalization.ResultTitle);
        state.Description = texts.Localize(online->CurrentLocalization.ResultDescription);
    } else {
        state.Title = _services.Strings.TextTitle;
        state.Description = texts.Localize(GetGameResultKey(_services.Strings.Label));
    }
}

void EloSummaryPopup::SetHeader(SummaryDialogState& state, Game::LabelType labelType) {
    SummaryDialogLogic::SetHeader(state, labelType);
    state.HasVictoryHeader = _services.Strings.Label == Game::LabelType::WIN;
}

void OnboardingEloSummaryPopup::SetOnboardingTextProgress(int currentGames, int totalGames) {
    Update([&](auto& state) {
        state.OnboardingProgress.ProgressText = Format("{}/{}", currentGames, totalGames);
    });
}

// The state gets both ends of the bar at once, and the timeline waits out the filling. From 0.4 to
// 0.6, the buttons and the shaking crown come after 700 ms, without an Elo. From 0.8 to 1, the
// crown celebrates at 700 ms and the Elo follows 2 s later, at 2.7 s.
void OnboardingEloSummaryPopup::SetOnboardingProgress(double oldProgress, double newProgress) {
    Update([&](auto& state) {
        state.OnboardingInfo = _services.Texts.Localize("rts_onboarding_play_more_games");
        state.IsOnboardingProgressShown = true;
        state.OnboardingProgress.InitialProgress = oldProgress;
        state.OnboardingProgress.TargetValue = newProgress;
    });
    Tween filling = Tween().AppendInterval(ProgressFillDuration);
    if (newProgress < ProgressCompletedValue) {
        filling.AppendCallback([=, this] {
            ShowButtons();
            emit OnOnboardingProgressCompleted();
            RaiseEffect(SummaryDialogEffect::ShakeCrown{newProgress});
        });
    } else {
        filling.AppendCallback([this] { RaiseEffect(SummaryDialogEffect::CelebrateCrown()); })
            .AppendInterval(CrownPunchDuration + CounterShowUpDelay)
            .AppendCallback([this] { RevealElo(); });
    }
    _timeline.Play(filling);
}

// Reads the Elo only now, so SetOnboardingElo must have been called by this time. Counting up from
// zero then ends in OnAllNumbersSet, which shows the buttons.
void OnboardingEloSummaryPopup::RevealElo() {
    Update([this](auto& state) {
        state.OnboardingInfo = _services.Texts.Localize("rts_onboarding_completed");
        state.IsOnboardingProgressShown = false;
    });
    SetElo(NoEloValue, _elo);
}

void OnboardingEloSummaryPopup::Clear() {
    // Stops pending callbacks first: they use this object and would otherwise change the state
    // after it was cleared.
    _timeline.Kill();
    _elo = NoEloValue;
    EloSummaryPopup::Clear();
}

} // namespace Chess::Results
