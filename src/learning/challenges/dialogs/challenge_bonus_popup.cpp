#include "learning/challenges/dialogs/challenge_bonus_popup.h"

#include "core/config/game_remote_config.h"
#include "core/player/storages.h"
#include "learning/challenges/puzzle/challenge_outcome.h"
#include "shop/ads/advertisement.h"

#include <QScopedValueRollback>

namespace Chess::Learning {

// The base amount is what the holder will still pay for the field: nothing once its gold has been credited,
// so that a dialog shown again never promises the same reward twice.
ChallengeBonusViewState ChallengeBonusPopup::InitState(const HandOver&) {
    return {
        .AvatarId = _account.AccountAvatarId.Value(),
        .BaseAmountText = QString::number(_outcome.UnclaimedGold()),
        .BonusAmountText = "+" + QString::number(_remoteConfig.GetRvGoldReward()),
    };
}

void ChallengeBonusPopup::Init(const HandOver&) {
    _ad.OnRewardedVideoAvailabilityChanged(Lifetime(), [this](bool isAvailable) {
        Update([&](auto& state) {
            state.IsRewardedVideoAvailable = isAvailable;
            state.IsRewardedVideoLoading = _ad.IsRewardedAdLoading();
        });
    });
}

// The buttons stay as they are around the request: a reward that comes before it returns has already
// turned them off for good, and turning them on again would let the bonus be claimed twice.
void ChallengeBonusPopup::OnAdButtonPress() {
    const QScopedValueRollback processing(_isProcessingAdvertisement, true);
    _ad.ShowRewardedAd([this, dialog = Lifetime()] {
        if (!dialog.stop_requested()) {
            SetButtonsEnabled(false);
            emit OnBonusRewardClaimed();
        }
    });
}

void ChallengeBonusPopup::SetButtonsEnabled(bool areEnabled) {
    Update([&](auto& state) { state.AreButtonsEnabled = areEnabled; });
}

} // namespace Chess::Learning
