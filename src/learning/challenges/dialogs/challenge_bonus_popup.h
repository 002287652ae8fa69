#pragma once

#include "ui/framework/view/view_model.h"

namespace Chess {
struct AccountStorage;
class GameRemoteConfig;
} // namespace Chess

namespace Chess::Shop {
class Advertisement;
}

namespace Chess::Learning {

class ChallengeOutcome;

struct ChallengeBonusViewState {
    int AvatarId = 0;
    QString BaseAmountText;
    QString BonusAmountText;
    bool IsRewardedVideoAvailable = false;
    /// Neither this nor available: no video can be had for now, and the button says so. Until the ads are
    /// heard, one may still come.
    bool IsRewardedVideoLoading = true;
    bool AreButtonsEnabled = true;

    VIEW_FIELDS(AvatarId, BaseAmountText, BonusAmountText, IsRewardedVideoAvailable, IsRewardedVideoLoading,
                AreButtonsEnabled)
};

/// A dialog for a won puzzle, which a screen may hold in place of the summary popup: the field's gold, or
/// more for a video. Its holder pays.
class ChallengeBonusPopup : public ViewModel<ChallengeBonusViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "ChallengeBonusPopup";

    ChallengeBonusPopup(ChallengeOutcome& outcome, Shop::Advertisement& ad, GameRemoteConfig& remoteConfig,
                        AccountStorage& account)
        : _outcome(outcome), _ad(ad), _remoteConfig(remoteConfig), _account(account) {}

    Q_INVOKABLE void OnOkButtonPress() { emit OnRewardAccepted(); }
    Q_INVOKABLE void OnAdButtonPress();
    /// Off while the dialog is hidden.
    Q_INVOKABLE void SetButtonsEnabled(bool areEnabled);
    bool IsValidInSession() const { return !_isProcessingAdvertisement; }

signals:
    void OnRewardAccepted();
    void OnBonusRewardClaimed();

private:
    ChallengeBonusViewState InitState(const HandOver&) override;
    void Init(const HandOver&) override;

    ChallengeOutcome& _outcome;
    Shop::Advertisement& _ad;
    GameRemoteConfig& _remoteConfig;
    AccountStorage& _account;
    bool _isProcessingAdvertisement = false;
};

} // namespace Chess::Learning
