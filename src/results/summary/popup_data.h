#pragma once

// What a game screen hands to the summary popup.

#include "online/match/types/complete_game.h"
#include "online/match/types/match_summary.h"

#include <memory>
#include <variant>

namespace Chess::Results {

using ResultGenesisType = Online::CompleteGame::ResultGenesisType;

/// How the game ended for the player.
enum class Outcome { Win, Lose, Draw };

/// A game against the engine.
struct SummaryCPUData {
    bool ShouldUnlockNewDifficulty = false;
    bool IsLenLongEnoughForAnalysis = false;
    /// Why it ended, in the player's language. Shown after a loss or a draw.
    QString Reason;
};

/// A rated online game.
struct OnlineProgressData {
    /// Through which the rating arrives, before or after the popup opens.
    std::shared_ptr<Online::MatchSummary> MatchSummary;
    Results::ResultGenesisType ResultGenesisType = Results::ResultGenesisType::Reserved;
    /// The gold that the game has paid.
    int Reward = 0;
};

struct FriendsGameData {
    Results::ResultGenesisType ResultGenesisType = Results::ResultGenesisType::Reserved;
};

struct ChallengeData {
    /// The gold of the solved field.
    int Reward = 0;
};

/// The popup only shows and reports: the handlers pay, credit and close it. Keep this to open it again.
struct PopupData {
    Outcome Result = Outcome::Win;
    std::variant<SummaryCPUData, OnlineProgressData, FriendsGameData, ChallengeData> Data;
    /// For online games; the other modes decide by their own data.
    bool IsAnalysisActive = false;
    /// Shows the final look at once.
    bool Reappear = false;

    std::function<void()> OnNewGamePressed;
    /// After a won challenge, this is the bonus for a video.
    std::function<void()> OnAnalysisPressed;
    /// A tap beside the popup, its close button or the back key.
    std::function<void()> OnOverlayPressed;

    PopupData WithReappear(std::optional<bool> isAnalysisActive = {}) const {
        PopupData again = *this;
        again.Reappear = true;
        again.IsAnalysisActive = isAnalysisActive.value_or(IsAnalysisActive);
        return again;
    }
};

} // namespace Chess::Results
