#pragma once

#include "results/dialogs/summary_dialog_logic.h"

namespace Chess::Learning {

/// The summary dialog of a puzzle, which a screen may hold in place of the summary popup.
class ChallengeSummaryDialog : public Results::SummaryDialogLogic {
    Q_OBJECT
    Q_PROPERTY(bool IsRewarded MEMBER _isRewarded NOTIFY rewardChanged)

public:
    static constexpr auto Tag = "ChallengeSummaryDialog";

    using SummaryDialogLogic::SummaryDialogLogic;

    /// A rewarded win shows the chest. Call it before the dialog comes in.
    void SetReward(bool isRewarded);

signals:
    void rewardChanged();

private:
    void SetHeader(Results::SummaryDialogState& state, Game::LabelType labelType) override;

    bool _isRewarded = false;
};

} // namespace Chess::Learning
