#pragma once

#include "results/summary/popup_data.h"
#include "results/summary/rating_progress.h"
#include "ui/kit/avatar/player_avatar_view_state.h"

namespace Chess::Results {

/// The texts and buttons that every summary has.
struct BaseSummaryPopupState {
    QString TitleText;
    QString DescriptionText;
    QString NewGameText;
    QString AnalysisText;
    QString AnalysisPriceText;
    QString AnalysisPriceValueText;
    bool AnalysisButtonEnabled = false;
    bool HasFreeAnalysis = false;

    VIEW_FIELDS(TitleText, DescriptionText, NewGameText, AnalysisText, AnalysisPriceText,
                AnalysisPriceValueText, AnalysisButtonEnabled, HasFreeAnalysis)
};

/// The parts whose turn in the opening has come.
struct RevealedParts {
    bool Title = false;
    bool Background = false;
    bool Description = false;
    bool Emblem = false;
    bool Loading = false;
    bool Reward = false;
    bool Buttons = false;

    VIEW_FIELDS(Title, Background, Description, Emblem, Loading, Reward, Buttons)
};

struct SummaryPopupViewState {
    Outcome Result = Outcome::Win;
    BaseSummaryPopupState Base;
    /// A second line under the description.
    QString ReasonText;
    /// The winner's.
    std::optional<PlayerAvatarViewState> Avatar;
    /// The icon in the card; empty for none.
    QString Emblem;
    /// An opening padlock takes the emblem's place.
    bool HasUnlockedNewLevel = false;
    /// For rated games.
    std::optional<RatingViewState> Rating;
    std::optional<int> Reward;
    int NewGameEnergyPrice = 0;
    /// The analysis button offers gold for a video instead.
    bool OffersBonus = false;
    bool IsRewardedVideoAvailable = false;
    /// Neither this nor available: no video can be had for now, and the button says so. Until the ads are
    /// heard, one may still come.
    bool IsRewardedVideoLoading = true;

    RevealedParts Revealed;
    /// Parts appear without motion.
    bool IsInstant = false;
    /// What the rows of a derived popup show.
    QVariantMap Extension;

    VIEW_FIELDS(Result, Base, ReasonText, Avatar, Emblem, HasUnlockedNewLevel, Rating, Reward,
                NewGameEnergyPrice, OffersBonus, IsRewardedVideoAvailable, IsRewardedVideoLoading, Revealed,
                IsInstant, Extension)
};

} // namespace Chess::Results
