/*
 * Fills in the gold and the button text of a puzzle's summary dialog. `SetHeader` reads the flag
 * that `SetReward` stores, so the reward has to be set first.
 */
#include "learning/challenges/dialogs/challenge_summary_dialog.h"

#include "core/texts/localization_manager.h"
#include "learning/challenges/puzzle/challenge_outcome.h"

namespace Chess::Learning {

void ChallengeSummaryDialog::SetReward(bool isRewarded) {
    _isRewarded = isRewarded;
    // Only a won puzzle has a field to pay.
    _goldText = isRewarded && _outcome.IsWon() ? QString::number(_outcome.UnclaimedGold()) : QString();
    emit rewardChanged();
}

void ChallengeSummaryDialog::SetHeader(Results::SummaryDialogState& state, Game::LabelType labelType) {
    state.HasVictoryHeader = labelType == Game::LabelType::WIN;
    if (!state.HasVictoryHeader) {
        state.OkText = _services.Texts.Localize("action_retry");
        // Only a result other than a win gets the base class's header; a rewarded win keeps the
        // button text it came with.
        SummaryDialogLogic::SetHeader(state, labelType);
    } else if (!_isRewarded) {
        state.OkText = _services.Texts.Localize("continue");
    }
}

} // namespace Chess::Learning
