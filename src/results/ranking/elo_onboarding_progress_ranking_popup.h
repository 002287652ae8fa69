/*
 * Shows how far the player has come with the games that open the ranking, as a bar and a text read
 * from the account's stats when the view's state is made.
 */
#pragma once

#include "account/storage/stats.h"
#include "ui/framework/view/view_model.h"
#include "ui/kit/progress/progress_view_states.h"

namespace Chess::Results {

/// A dialog that counts the games which open the ranking.
class EloOnboardingProgressRankingPopup : public ViewModel<ProgressBarViewState> {
    Q_OBJECT

public:
    explicit EloOnboardingProgressRankingPopup(Accounts::Stats& stats) : _stats(stats) {}

private:
    ProgressBarViewState InitState(const HandOver&) override {
        // With 3 games completed of 5 needed, the text is "3/5".
        return {.CurrentValue = _stats.OnboardingProgress(),
                .CurrentValueText = QString("%1/%2")
                                        .arg(_stats.Stored.OnboardingGamesCompleted.Value())
                                        .arg(_stats.Stored.OnboardingGamesNeeded.Value())};
    }

    Accounts::Stats& _stats;
};

} // namespace Chess::Results
