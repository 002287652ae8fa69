/*
 * Drives an end-of-game dialog from the view's reports: `OnEnable` fills the texts and picks the
 * panels, `OnShowEvent` notes that the summary was seen, and `OnHideEvent` may bring back the
 * analysis button behind the dialog. What the holder handed over stays in `_setup`, `_progress`
 * records what has happened since, and `Clear` resets both. Work meant for the summary waits until
 * the dialog is enabled and its summary panel is shown. The variant for engine games hooks in a
 * victory header and an unlock animation.
 */
#include "results/dialogs/summary_dialog_logic.h"

#include "core/config/game_remote_config.h"
#include "core/player/storages.h"
#include "core/texts/localization_manager.h"
#include "results/review/game_review_save.h"

namespace Chess::Results {
namespace {

using Game::LabelType;
using TournamentStage = SummaryDialogSetup::TournamentStage;

constexpr Duration TournamentAnimationDelay = 250ms;
constexpr Duration VictoryAnimationDelay = 750ms;

} // namespace

// What the holder has set before the view existed stays.
SummaryDialogState SummaryDialogLogic::InitState(const HandOver& data) {
    _setup = data.Or(SummaryDialogSetup());
    SummaryDialogState state = State();
    state.AvatarId = _services.Account.AccountAvatarId.Value();
    return state;
}

void SummaryDialogLogic::Clear() {
    // The queued actions and the celebration timer live in `_progress`, so they go with it.
    _setup = {};
    _progress = {};
    SetState({});
}

// A lost or won tournament offers the analysis even if `IsGameAnalysisEnabled` is false; one in
// progress doesn't. The length check reloads the saved review, whose moves, if there are any,
// count instead of `Len`.
bool SummaryDialogLogic::IsShowAnalysis() const {
    const bool isTournamentOver =
        _setup.Tournament == TournamentStage::Lost || _setup.Tournament == TournamentStage::Won;
    return (_setup.IsGameAnalysisEnabled || isTournamentOver) &&
           _services.Review.IsLenLongEnoughForAnalysis(_setup.Len);
}

GameAnalysisStatus SummaryDialogLogic::AnalysisStatus() const {
    return _setup.AnalysisStatus ? _setup.AnalysisStatus() : GameAnalysisStatus::NOT_STARTED;
}

bool SummaryDialogLogic::ShouldDelayShowPopup() const {
    return IsShowAnalysis() && AnalysisStatus() == GameAnalysisStatus::NOT_STARTED &&
           !_progress.IsAnalysisSummarySequenceCompleted;
}

void SummaryDialogLogic::OnAnalysisSequenceEnded() {
    _progress.IsAnalysisSummarySequenceCompleted = true;
    Update([](auto& state) {
        state.IsSummaryPanelShown = true;
        state.IsAnalysisPanelShown = false;
    });
}

void SummaryDialogLogic::ShowSummaryPopup() {
    // Has to come first: `RunFirstActivation` does nothing while the summary panel is hidden. If
    // the view isn't enabled yet, the actions wait for `OnEnable`.
    OnAnalysisSequenceEnded();
    RaiseEffect(SummaryDialogEffect::Show());
    RunFirstActivation();
}

void SummaryDialogLogic::AddOnFirstSummaryPanelActivateAction(Action action) {
    _progress.OnFirstSummaryPanelActivate.push_back(std::move(action));
}

void SummaryDialogLogic::OnEnable() {
    // Set before the checks below, since `IsSummaryPanelActive` is false without it.
    _progress.IsEnabled = true;
    ShowEndGameAnalysisButton(false);
    Update([this](auto& state) {
        SetTexts(state);
        state.IsOkRed = state.IsAnalysisPanelShown = IsShowAnalysis();
        state.AnalysisCost = _services.RemoteConfig.GetGameAnalysisCost();
        // The exchange lets only the first `OnEnable` start this celebration, as the flag stays in
        // the state when the dialog is enabled again.
        if (_setup.Tournament == TournamentStage::Won && !std::exchange(state.IsTournamentWin, true)) {
            CelebrateAfter(TournamentAnimationDelay);
        }
    });
    if (IsSummaryPanelActive()) {
        OnSummaryPanelActivate();
    }
    RunFirstActivation();
}

void SummaryDialogLogic::OnHideEvent() {
    _progress.IsEnabled = false;
    // A dialog that leaves before `OnShowEvent` leaves the button hidden, and so does a completed
    // analysis.
    ShowEndGameAnalysisButton(IsShowAnalysis() && SummaryWasShown() &&
                              AnalysisStatus() != GameAnalysisStatus::COMPLETED);
}

void SummaryDialogLogic::SetTexts(SummaryDialogState& state) {
    const Game::GameEndStrings& strings = _services.Strings;
    if (!AreSummaryDataProvided()) {
        // The victory header shows this title as well: the ending's own title is unset without summary data.
        state.Title = _services.Texts.Localize("challenge_win");
        state.Description = strings.TextReason;
        state.OkText = _services.Texts.Localize("claim");
        state.IsOkShown = true;
        SetHeader(state, LabelType::WIN);
        return;
    }
    SetStandardTexts(state);
    state.OkText = strings.GreenButtonText;
    state.CancelText = strings.RedButtonText;
    state.IsOkShown = !state.OkText.isEmpty();
    // A text of blanks hides this button, while the OK button is hidden only by an empty text.
    state.IsCancelShown = !state.CancelText.trimmed().isEmpty();
    SetHeader(state, strings.Label);
}

void SummaryDialogLogic::SetStandardTexts(SummaryDialogState& state) const {
    state.Title = _services.Strings.TextTitle;
    state.Description = _services.Strings.TextReason;
}

void SummaryDialogLogic::SetHeader(SummaryDialogState& state, LabelType labelType) {
    state.LabelSprite = GetLabelSprite(labelType);
}

// There is one timer, so a later call takes the place of an earlier one: a won tournament's 250 ms
// replaces the 750 ms that a victory header has just asked for.
void SummaryDialogLogic::CelebrateAfter(Duration delay) {
    _progress.Celebration =
        _services.Time.After(delay, [this] { Update([](auto& state) { state.IsCelebrating = true; }); });
}

void SummaryDialogLogic::RunFirstActivation() {
    // The exchange stands last, so the one chance isn't used up while the list is empty or the
    // panel is out of sight.
    if (_progress.OnFirstSummaryPanelActivate.empty() || !IsSummaryPanelActive() ||
        std::exchange(_progress.IsSummaryPanelAfterFirstActivation, true)) {
        return;
    }
    // The list is moved out before the loop, so an action may add another or clear the dialog
    // without disturbing the iteration.
    for (const Action& action : std::exchange(_progress.OnFirstSummaryPanelActivate, {})) {
        action();
    }
}

void SummaryDialogLogic::ShowEndGameAnalysisButton(bool isShown) const {
    if (_setup.ShowEndGameAnalysisButton) {
        _setup.ShowEndGameAnalysisButton(isShown);
    }
}

void CpuGameSummaryDialogLogic::ShowUnlockAnimation() {
    // With the panel out of sight only the wish is kept. `OnSummaryPanelActivate` then calls this
    // again with the panel active, which resets the flag, so the animation plays once per request.
    _isUnlockWaiting = !IsSummaryPanelActive();
    if (!_isUnlockWaiting) {
        Update([](auto& state) { state.IsLockShown = true; });
        RaiseEffect(SummaryDialogEffect::PlayUnlock());
    }
}

void CpuGameSummaryDialogLogic::SetHeader(SummaryDialogState& state, LabelType labelType) {
    SummaryDialogLogic::SetHeader(state, labelType);
    state.HasVictoryHeader = labelType == LabelType::WIN;
    if (state.HasVictoryHeader) {
        CelebrateAfter(VictoryAnimationDelay);
    }
}

void CpuGameSummaryDialogLogic::OnSummaryPanelActivate() {
    if (_isUnlockWaiting) {
        ShowUnlockAnimation();
    }
}

void CpuGameSummaryDialogLogic::Clear() {
    _isUnlockWaiting = false;
    SummaryDialogLogic::Clear();
}

} // namespace Chess::Results
