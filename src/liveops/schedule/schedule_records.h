#pragma once

// The schedule as the remote configuration and the cache spell it.

#include "core/json/lenient_json.h"

namespace Chess::LiveOps {

/// An announced event. The times are ISO 8601, and local unless they name an offset.
struct LiveOpsDirectusEntity {
    QString Id;
    QString StartAt;
    QString EndAt;
    QString Type;
    std::optional<int> CategoryId;
};

/// An event of every week. The times are local, such as "Fri 18:00".
struct LiveOpsRcEntity {
    QString StartAt;
    QString EndAt;
    QString Type;
    std::vector<QString> TransactionsRewards;
};

/// One occurrence of a weekly event. The times are Unix milliseconds.
struct LiveOpsRcCacheEntity {
    QString Id;
    qint64 StartAt = 0;
    qint64 EndAt = 0;
    QString Type;
    std::vector<QString> TransactionsRewards;
};

template <class Entity>
struct LiveOpsRcSchedule {
    int Version = 0;
    std::vector<Entity> Events;

    friend void to_json(Json& json, const LiveOpsRcSchedule& schedule) {
        json = {{"version", schedule.Version}, {"events", schedule.Events}};
    }
    friend void from_json(const Json& json, LiveOpsRcSchedule& schedule) {
        ReadMember(json, "version", schedule.Version);
        ReadMember(json, "events", schedule.Events);
    }
};

void from_json(const Json& json, LiveOpsDirectusEntity& entity);
void from_json(const Json& json, LiveOpsRcEntity& entity);
void from_json(const Json& json, LiveOpsRcCacheEntity& entity);
void to_json(Json& json, const LiveOpsRcCacheEntity& entity);

} // namespace Chess::LiveOps
