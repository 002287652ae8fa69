#pragma once

#include "online/protocol/arena_records.h"

namespace Chess::Arena {

using Online::ArenaFeeForReason;
using Online::PrizeResource;
using Online::ResourceType;
using PrizeGroup = Online::ArenaMetadata::PrizeGroup;

/// One tournament as the game server describes it. Times are Unix seconds.
struct ArenaTournamentData {
    /// Never fails: whatever can't be read keeps its default.
    explicit ArenaTournamentData(const Online::ServerTournament& tournament);

    /// 0 for a text that is no date. One without a zone is in the device's time.
    static int ConvertIso8601ToUnixTime(const QString& text);

    /// The price to show; the wallet charges its own. 0 if there is none.
    int GetFee(ArenaFeeForReason reason, ResourceType type) const;
    int GetJoinFee(ResourceType type) const { return GetFee(ArenaFeeForReason::Join, type); }
    int GetNextGameFee(ResourceType type) const { return GetFee(ArenaFeeForReason::Game, type); }

    QString Id;
    QString CreateTimeIso8601;
    int CreateTime = 0;
    QString StartTimeIso8601;
    int StartTime = 0;
    QString EndTimeIso8601;
    int EndTime = 0;
    int StartActive = 0;
    int EndActive = 0;
    /// How many players have joined.
    int Size = 0;
    bool CanEnter = false;
    Online::ArenaMetadata Metadata;
};

} // namespace Chess::Arena
