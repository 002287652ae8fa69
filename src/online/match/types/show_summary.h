#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

namespace Chess::Online {

/// What a finished game changed for the player.
struct ShowSummary {
    enum class SummaryType { Unknown, Quick, ArenaTournament, OnboardingStep, OnboardingCompleted, Friends };

    struct Change {
        qint64 CurrentValue = 0;
        qint64 ValueChange = 0;
    };
    struct OnboardingProgress {
        qint64 CompletedGames = 0;
        qint64 TotalGames = 0;
    };
    struct OnboardingResult {
        qint64 Elo = 0;
    };
    struct TournamentProgress {
        Change Score;
        Change LeaderboardPosition;
    };
    /// As received, an item has at most one member.
    struct Item {
        std::optional<Change> EloProgress;
        std::optional<ShowSummary::OnboardingProgress> OnboardingProgress;
        std::optional<ShowSummary::OnboardingResult> OnboardingResult;
        std::optional<ShowSummary::TournamentProgress> TournamentProgress;
        std::optional<Change> XpProgress;
    };
    using SummaryValues = Item;

    ShowSummary() = default;
    ShowSummary(SummaryType type, std::vector<Item> items);

    SummaryType Type = SummaryType::Unknown;
    std::vector<Item> Items;
    /// All the items in one; the last wins.
    SummaryValues Values;
};

} // namespace Chess::Online
