#pragma once

#include "results/analysis/game_analysis_status.h"
#include "results/dialogs/result_texts.h"
#include "runtime/clock.h"
#include "ui/framework/view/view_model.h"
#include "ui/kit/counters/elo_counter_state.h"
#include "ui/kit/progress/progress_view_states.h"

namespace Chess {
struct AccountStorage;
class GameRemoteConfig;
class LocalizationManager;
} // namespace Chess

namespace Chess::Results {

class GameReviewSave;

struct SummaryDialogServices {
    Game::GameEndStrings& Strings;
    GameReviewSave& Review;
    LocalizationManager& Texts;
    GameRemoteConfig& RemoteConfig;
    AccountStorage& Account;
    Clock& Time;
};

/// What the holder of a summary dialog hands to it. All is optional.
struct SummaryDialogSetup {
    enum class TournamentStage { None, InProgress, Lost, Won };

    /// The moves of the finished game.
    QString Len;
    bool IsGameAnalysisEnabled = true;
    TournamentStage Tournament = TournamentStage::None;
    /// Replaces the title and the description in an Elo dialog.
    std::optional<OnlineGameResultLocalizations> OnlineResult;
    std::function<GameAnalysisStatus()> AnalysisStatus;
    /// Shows or hides the analysis button of the screen behind the dialog.
    std::function<void(bool isShown)> ShowEndGameAnalysisButton;
};

struct SummaryDialogState {
    QString Title;
    QString Description;
    QString LabelSprite;
    /// The winner's avatar and a fading title replace the label.
    bool HasVictoryHeader = false;
    int AvatarId = 0;
    bool IsTournamentWin = false;
    bool IsCelebrating = false;

    QString OkText;
    QString CancelText;
    bool IsOkShown = false;
    bool IsCancelShown = false;
    bool IsOkRed = false;
    bool AreButtonsShown = true;
    bool IsEnergyCostShown = false;

    bool IsSummaryPanelShown = true;
    bool IsAnalysisPanelShown = false;
    int AnalysisCost = 0;
    bool IsLockShown = false;

    bool IsCounterShown = false;
    EloCounterState EloCounter;
    QString OnboardingInfo;
    bool IsOnboardingProgressShown = false;
    OnboardingProgressBarViewState OnboardingProgress;

    VIEW_FIELDS(Title, Description, LabelSprite, HasVictoryHeader, AvatarId, IsTournamentWin, IsCelebrating,
                OkText, CancelText, IsOkShown, IsCancelShown, IsOkRed, AreButtonsShown, IsEnergyCostShown,
                IsSummaryPanelShown, IsAnalysisPanelShown, AnalysisCost, IsLockShown, IsCounterShown,
                EloCounter, OnboardingInfo, IsOnboardingProgressShown, OnboardingProgress)
};

struct SummaryDialogEffect {
    struct Show {};
    struct PlayUnlock {};
    struct CelebrateCrown {};
    struct ShakeCrown {
        double Strength;
        VIEW_FIELDS(Strength)
    };
    using Any = std::variant<Show, PlayUnlock, CelebrateCrown, ShakeCrown>;
};

/// An end-of-game dialog that a screen holds itself, in place of the summary popup. It tells the ending in
/// `GameEndStrings` and offers an analysis. The holder listens to its view's buttons.
class SummaryDialogLogic : public ViewModel<SummaryDialogState, SummaryDialogEffect::Any> {
    Q_OBJECT

public:
    using Action = std::function<void()>;

    explicit SummaryDialogLogic(SummaryDialogServices& services) : _services(services) {}

    bool IsShowAnalysis() const;
    bool AreSummaryDataProvided() const { return _services.Strings.Label != Game::LabelType::NONE; }
    bool SummaryWasShown() const { return _progress.SummaryWasShown; }
    /// While the offer of an analysis still waits for its answer.
    bool ShouldDelayShowPopup() const;

    void SetLabel(Game::LabelType labelType) { _services.Strings.Label = labelType; }
    void ShowEnergyCostIfNeeded() {
        Update([](auto& state) { state.IsEnergyCostShown = true; });
    }
    void HideEnergyCost() {
        Update([](auto& state) { state.IsEnergyCostShown = false; });
    }
    /// Leaves only the offer of an analysis, until `OnAnalysisSequenceEnded`.
    void HideSummaryPanel() {
        Update([](auto& state) { state.IsSummaryPanelShown = false; });
    }
    void OnAnalysisSequenceEnded();
    void ShowSummaryPopup();
    /// Runs once, when the summary is first on screen.
    void AddOnFirstSummaryPanelActivateAction(Action action);

    /// The view's reports: it starts to come in, is in, and starts to leave.
    Q_INVOKABLE void OnEnable();
    Q_INVOKABLE virtual void OnShowEvent() { _progress.SummaryWasShown = true; }
    Q_INVOKABLE void OnHideEvent();

protected:
    SummaryDialogState InitState(const HandOver& data) override;
    void Clear() override;

    /// For an ending that has texts of its own.
    virtual void SetStandardTexts(SummaryDialogState& state) const;
    virtual void SetHeader(SummaryDialogState& state, Game::LabelType labelType);
    virtual void OnSummaryPanelActivate() {}

    bool IsSummaryPanelActive() const { return _progress.IsEnabled && State().IsSummaryPanelShown; }
    const SummaryDialogSetup& Setup() const { return _setup; }
    /// Starts the confetti, unless the dialog goes first.
    void CelebrateAfter(Duration delay);

    SummaryDialogServices& _services;

private:
    GameAnalysisStatus AnalysisStatus() const;
    void SetTexts(SummaryDialogState& state);
    void RunFirstActivation();
    void ShowEndGameAnalysisButton(bool isShown) const;

    SummaryDialogSetup _setup;
    struct {
        bool IsEnabled = false;
        bool SummaryWasShown = false;
        bool IsAnalysisSummarySequenceCompleted = false;
        bool IsSummaryPanelAfterFirstActivation = false;
        std::vector<Action> OnFirstSummaryPanelActivate;
        Timer Celebration;
    } _progress;
};

/// The dialog of a game against the engine, with the winner's avatar and the padlock of the next level.
class CpuGameSummaryDialogLogic : public SummaryDialogLogic {
    Q_OBJECT

public:
    using SummaryDialogLogic::SummaryDialogLogic;

    /// Now, or when the summary is next on screen.
    void ShowUnlockAnimation();
    void DisableUnlockAnimation() {
        Update([](auto& state) { state.IsLockShown = false; });
    }

private:
    void SetHeader(SummaryDialogState& state, Game::LabelType labelType) override;
    void OnSummaryPanelActivate() override;
    void Clear() override;

    bool _isUnlockWaiting = false;
};

} // namespace Chess::Results
