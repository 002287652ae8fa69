#pragma once

#include "results/summary/summary_popup_view_model.h"
#include "tournaments/arena/game/arena_summary_popup_data.h"

namespace Chess {
class CrashReporter;
class LocalizationManager;
class UserActivity;
} // namespace Chess

namespace Chess::Arena {

/// The arena's rows of the summary, which the view finds in the state's `Extension`.
struct SummaryArenaViewState {
    /// Until then, the rank and the points are loading.
    bool IsStandingAvailable = false;
    QString RankingPositionText;
    QString CurrentPointsText;
    QString NewPointsText;
    QString RvBonusText;
    bool IsRvBonusButtonVisible = false;
    bool IsRvBonusButtonInteractable = false;
    bool IsRvAvailable = false;
    /// Neither this nor available: no video can be had for now, and the button says so. Until the ads are
    /// heard, one may still come.
    bool IsRvLoading = true;
    /// Each rise starts the flight of a point.
    int BonusPointsGranted = 0;

    VIEW_FIELDS(IsStandingAvailable, RankingPositionText, CurrentPointsText, NewPointsText, RvBonusText,
                IsRvBonusButtonVisible, IsRvBonusButtonInteractable, IsRvAvailable, IsRvLoading,
                BonusPointsGranted)
};

/// The summary of an arena game: the usual one, the rank and the points, and a video for one point more.
/// It is opened with an `ArenaSummaryPopupData`.
class SummaryArenaPopupViewModel : public Results::SummaryPopupViewModel {
    Q_OBJECT

public:
    static constexpr auto Tag = "SummaryArenaPopupView";
    static constexpr int RvBonus = 1;

    SummaryArenaPopupViewModel(Results::SummaryVariants& variants, Shop::Advertisement& advertisement,
                               GameRemoteConfig& remoteConfig, UserActivity& activity,
                               CrashReporter& crashReporter, LocalizationManager& texts, Clock& clock)
        : SummaryPopupViewModel(variants, advertisement, clock), _videos(advertisement),
          _remoteConfig(remoteConfig), _activity(activity), _crashReporter(crashReporter), _texts(texts) {}

    Q_INVOKABLE void RequestShowRvAd();
    /// The new figures show once the point has landed.
    Q_INVOKABLE void OnBonusPointAnimationComplete() { ShowStanding(); }

private:
    Results::SummaryPopupViewState InitState(const HandOver& data) override;
    void Init(const HandOver& data) override;
    void Clear() override;

    void TakeSummary(const Online::ShowSummary& summary);
    Task<> HandleRvAdWatched();
    void ShowStanding();
    void Publish();

    Shop::Advertisement& _videos;
    GameRemoteConfig& _remoteConfig;
    UserActivity& _activity;
    CrashReporter& _crashReporter;
    LocalizationManager& _texts;
    ArenaSummaryPopupData _game;
    SummaryArenaViewState _rows;
    /// Whether the video may be watched again and again, as it was when the popup opened.
    bool _isArenaUnlimitedPointsForRvEnabled = false;
};

} // namespace Chess::Arena
