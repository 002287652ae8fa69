/*
 * Turns a finished game's data into the popup's first state and the times at which its parts
 * appear. `FirstState` sets what the modes share, then hands the state to the `Fill` overload for
 * the type held in `popup.Data`, which overrides what its mode needs. `Opening` picks a `CuesOf`
 * overload the same way and adds the common cues. A new mode therefore needs an overload of both.
 */
#include "results/summary/summary_variants.h"

#include "account/storage/stats.h"
#include "account/wallet/wallet.h"
#include "core/config/game_remote_config.h"
#include "core/texts/localization_manager.h"
#include "results/summary/summary_description.h"

namespace Chess::Results {
namespace {

namespace Fee = Accounts::Fee;

struct OutcomeLook {
    const char* TitleKey;
    const char* CpuDescriptionKey;
    const char* Emblem;
};

const OutcomeLook& LookOf(Outcome outcome) {
    static const std::map<Outcome, OutcomeLook> looks = {
        {Outcome::Win, {"victory", "game_summary_win_description", "result_win"}},
        {Outcome::Lose, {"defeat", "game_summary_lost_description", "result_lose"}},
        {Outcome::Draw, {"draw", "game_summary_draw_description", "result_draw"}},
    };
    return looks.at(outcome);
}

using Part = RevealedParts;

std::vector<Cue> CuesOf(const SummaryCPUData&, bool) {
    return {{1200ms, &Part::Buttons}, {1700ms, &Part::Emblem}};
}

/// The rating is told after the last cue, and the reward after the rating.
std::vector<Cue> CuesOf(const OnlineProgressData&, bool) {
    return {{0ms, &Part::Buttons}, {1200ms, &Part::Loading}, {1400ms, &Part::Emblem}};
}

std::vector<Cue> CuesOf(const FriendsGameData&, bool) {
    return {{1200ms, &Part::Emblem}, {1600ms, &Part::Buttons}};
}

std::vector<Cue> CuesOf(const ChallengeData&, bool hasReward) {
    // The reward's cue stays even when there is no reward; the buttons then come along with it at
    // 1600 ms instead of waiting until 2000.
    return {{1200ms, &Part::Emblem}, {1600ms, &Part::Reward}, {hasReward ? 2000ms : 1600ms, &Part::Buttons}};
}

} // namespace

std::vector<Cue> SummaryVariants::Opening(const PopupData& popup, bool hasReward) {
    auto cues = std::visit([&](const auto& mode) { return CuesOf(mode, hasReward); }, popup.Data);
    // Added out of time order, which does no harm: each cue is inserted into the opening at its
    // own time.
    cues.insert(cues.end(), {{100ms, &Part::Title}, {200ms, &Part::Background}, {700ms, &Part::Description}});
    return cues;
}

SummaryPopupViewState SummaryVariants::FirstState(const PopupData& popup) const {
    const OutcomeLook& look = LookOf(popup.Result);
    SummaryPopupViewState state{
        .Result = popup.Result,
        .Base = {.TitleText = _texts.Localize(look.TitleKey),
                 .NewGameText = _texts.Localize("new_game"),
                 .AnalysisText = _texts.Localize("analysis"),
                 .AnalysisPriceText = _texts.Localize("price") + ':',
                 .AnalysisPriceValueText = QString::number(_wallet.AmountOf(Fee::CpuAnalysis).Gold),
                 .AnalysisButtonEnabled = popup.IsAnalysisActive,
                 .HasFreeAnalysis = _stats.HasFreeAnalysis()},
        .Emblem = look.Emblem,
        .IsInstant = popup.Reappear,
    };
    if (popup.Result == Outcome::Win) {
        state.Avatar = {.AvatarID = _account.AccountAvatarId.Value(), .FrameEnabled = false};
    }
    // Has to follow the shared setup, because the overloads read or replace parts of it, such as
    // the title, the emblem and `HasFreeAnalysis`.
    std::visit([&](const auto& mode) { Fill(state, mode); }, popup.Data);
    return state;
}

void SummaryVariants::Fill(SummaryPopupViewState& state, const SummaryCPUData& game) const {
    const bool isWin = state.Result == Outcome::Win;
    // The unlock flag counts only after a win; after a loss or a draw the button offers a rematch,
    // whatever the flag says.
    state.HasUnlockedNewLevel = isWin && game.ShouldUnlockNewDifficulty;
    state.ReasonText = isWin ? QString() : game.Reason;
    state.NewGameEnergyPrice = _wallet.AmountOf(Fee::CpuGame).Energy;
    state.Base.DescriptionText = _texts.Localize(LookOf(state.Result).CpuDescriptionKey);
    state.Base.NewGameText =
        _texts.Localize(state.HasUnlockedNewLevel ? "game_summary_cpu_next_level" : "action_rematch");
    // Overrides the `IsAnalysisActive` set in `FirstState`: against the CPU the game's length
    // decides.
    state.Base.AnalysisButtonEnabled = game.IsLenLongEnoughForAnalysis;
    if (state.Base.HasFreeAnalysis) {
        state.Base.AnalysisPriceValueText.clear();
    }
}

void SummaryVariants::Fill(SummaryPopupViewState& state, const OnlineProgressData& game) const {
    Fill(state, FriendsGameData{game.ResultGenesisType});
    state.Emblem.clear();
    // A rating made with its defaults is loading, and `SummaryPopupViewModel::FollowRating` relies
    // on that to accept a summary that arrives late.
    state.Rating.emplace();
    if (state.Result != Outcome::Lose) {
        state.Reward = game.Reward;
    }
}

void SummaryVariants::Fill(SummaryPopupViewState& state, const FriendsGameData& game) const {
    state.Base.DescriptionText = _texts.Localize(GetSummaryDescription(state.Result, game.ResultGenesisType));
}

void SummaryVariants::Fill(SummaryPopupViewState& state, const ChallengeData& challenge) const {
    if (state.Result != Outcome::Win) {
        // A fresh base drops the analysis texts and leaves the analysis button disabled; the title
        // is the one text carried over.
        state.Base = {.TitleText = state.Base.TitleText,
                      .DescriptionText = _texts.Localize("challenge_lost_reason"),
                      .NewGameText = _texts.Localize("action_retry")};
        state.NewGameEnergyPrice = _wallet.AmountOf(Fee::ChallengeGame).Energy;
        return;
    }
    // The analysis button is reused for the video offer, with the gold as its price text: a
    // configured reward of 50 reads "+50".
    state.Base = {.TitleText = state.Base.TitleText,
                  .DescriptionText = _texts.Localize("challenge_win_reason"),
                  .NewGameText = _texts.Localize(challenge.Reward != 0 ? "claim" : "continue"),
                  .AnalysisText = _texts.Localize("claim"),
                  .AnalysisPriceText = Format("{:+}", _remoteConfig.GetRvGoldReward()),
                  .AnalysisButtonEnabled = true};
    state.OffersBonus = true;
    // With a reward of 0 this stays empty, the new-game button reads "continue", and `Opening`
    // gets `hasReward` as false, which brings the buttons in earlier.
    if (challenge.Reward > 0) {
        state.Reward = challenge.Reward;
    }
}

} // namespace Chess::Results
