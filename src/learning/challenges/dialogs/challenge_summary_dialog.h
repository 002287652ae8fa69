#pragma once

#include "results/dialogs/summary_dialog_logic.h"

namespace Chess::Learning {

class ChallengeOutcome;

/// The summary dialog of a puzzle, which a screen may hold in place of the summary popup.
class ChallengeSummaryDialog : public Results::SummaryDialogLogic {
    Q_OBJECT
    Q_PROPERTY(bool IsRewarded MEMBER _isRewarded NOTIFY rewardChanged)
    Q_PROPERTY(QString GoldText MEMBER _goldText NOTIFY rewardChanged)

public:
    static constexpr auto Tag = "ChallengeSummaryDialog";

    ChallengeSummaryDialog(Results::SummaryDialogServices& services, ChallengeOutcome& outcome)
        : SummaryDialogLogic(services), _outcome(outcome) {}

    /// A rewarded win shows the chest with the field's gold. Call it before the dialog comes in.
    void SetReward(bool isRewarded);

signals:
    void rewardChanged();

private:
    void SetHeader(Results::SummaryDialogState& state, Game::LabelType labelType) override;

    ChallengeOutcome& _outcome;
    bool _isRewarded = false;
    QString _goldText;
};

} // namespace Chess::Learning
