#pragma once

#include "runtime/clock.h"
#include "runtime/json.h"

namespace Chess::LiveOps {

/// The blitz tournament as the remote configuration describes it. The fees and prizes are only shown: the
/// wallet has its own.
struct TournamentData {
    /// For winning the quarterfinal, the semifinal and the final.
    static constexpr std::size_t RewardCount = 3;
    /// Stands in for a date that is missing or malformed.
    static constexpr UtcTime EarliestTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

    QString Id;
    bool Enabled = false;
    QString MinSupportedVersion;
    UtcTime StartDateTime = EarliestTime;
    /// The last moment at which it runs.
    UtcTime EndDateTime = EarliestTime;
    UtcTime PreviewStartDateTime = EarliestTime;
    int EntryFee = 0;
    int EntryEnergyFee = 0;
    int FreeEntries = 0;
    std::vector<int> Rewards;
};

struct TournamentLocalData {
    /// The tournament that `IsBannerAppeared` is about.
    std::optional<QString> Id;
    /// Over all tournaments.
    int FreeEntriesUsed = 0;
    bool IsBannerAppeared = false;
};

void from_json(const Json& json, TournamentData& data);
void from_json(const Json& json, TournamentLocalData& data);
void to_json(Json& json, const TournamentLocalData& data);

} // namespace Chess::LiveOps
