#pragma once

#include "online/protocol/arena_records.h"
#include "runtime/clock.h"

namespace Chess::Backend {

/// One week's arena tournament, from Thursday to Thursday in UTC: an hour in which to join, the games, and a
/// last day on which to claim the prizes.
struct ArenaEdition {
    static constexpr int Category = 1;
    static constexpr auto RoomId = "pawn-arena";
    static constexpr std::chrono::seconds TurnTime = 30s;

    UtcTime CreateTime;

    static ArenaEdition At(UtcTime time) { return {floor<std::chrono::weeks>(time)}; }
    /// None unless this is the `ShortId` of an edition.
    static std::optional<ArenaEdition> WithShortId(const QString& shortId);

    UtcTime StartActive() const { return CreateTime + 1h; }
    UtcTime EndActive() const { return EndTime() - 24h; }
    UtcTime EndTime() const { return CreateTime + std::chrono::weeks(1); }
    bool IsActiveAt(UtcTime time) const { return StartActive() <= time && time < EndActive(); }

    /// Such as "arena_20250313". A ticket carries only the short id, the last piece.
    QString Id() const { return "arena_" + ShortId(); }
    QString ShortId() const;

    /// The fees and the prizes.
    Online::ArenaMetadata Metadata() const;
    std::vector<Online::PrizeResource> PrizesFor(qint64 rank) const;
};

/// The board that the points won at that moment also count for.
QString ChampionshipAt(UtcTime time);

} // namespace Chess::Backend
