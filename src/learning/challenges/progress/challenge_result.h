#pragma once

#include "learning/challenges/progress/levels.h"

namespace Chess::Learning {

/// What the knight's board and the puzzle screen hand to each other. It is never stored.
struct ChallengeResult {
    enum class ChallegeStatus { PLAYING, FINISHED, LOST };

    std::optional<Challenge> currentChallenge;
    /// The field that the knight stepped onto, and the one it came from.
    int targetIndex = 0;
    int startIndex = 0;
    ChallegeStatus status = ChallegeStatus::PLAYING;

    /// These two let a won puzzle outlast a visit to the settings.
    QString winningMoves;
    bool wasRewardGranted = false;
};

using ChallegeStatus = ChallengeResult::ChallegeStatus;

} // namespace Chess::Learning
