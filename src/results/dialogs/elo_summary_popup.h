#pragma once

#include "core/tween/timeline.h"
#include "results/dialogs/summary_dialog_logic.h"

namespace Chess::Results {

/// The summary dialog of a rated game. Its buttons wait for the Elo counter.
class EloSummaryPopup : public SummaryDialogLogic {
    Q_OBJECT

public:
    using SummaryDialogLogic::SummaryDialogLogic;

    void SetElo(int oldElo, int newElo);
    /// No counter: the buttons come with the dialog.
    void SetFriendsGame();

    void OnShowEvent() override;
    /// From the view's counter.
    Q_INVOKABLE void OnAllNumbersSet();

signals:
    void OnCounterAnimationComplete();

protected:
    SummaryDialogState InitState(const HandOver& data) override;
    void Clear() override;
    void ShowButtons();

private:
    void SetStandardTexts(SummaryDialogState& state) const override;
    void SetHeader(SummaryDialogState& state, Game::LabelType labelType) override;
    void ShowButtonsAndCelebrate();

    bool _isFriendsGame = false;
};

/// The same for a newcomer: a bar and a crown fill up, and when they are full the first Elo appears.
class OnboardingEloSummaryPopup : public EloSummaryPopup {
    Q_OBJECT

public:
    explicit OnboardingEloSummaryPopup(SummaryDialogServices& services)
        : EloSummaryPopup(services), _timeline(services.Time) {}

    void SetOnboardingTextProgress(int currentGames, int totalGames);
    void SetOnboardingElo(int onboardingElo) { _elo = onboardingElo; }
    /// Both from 0 to 1.
    void SetOnboardingProgress(double oldProgress, double newProgress);

signals:
    /// The bar has filled to less than its end.
    void OnOnboardingProgressCompleted();

private:
    void Clear() override;
    void RevealElo();

    Timeline _timeline;
    int _elo = 0;
};

} // namespace Chess::Results
