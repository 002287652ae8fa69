#pragma once

#include "liveops/schedule/live_ops_event.h"
#include "liveops/schedule/schedule_records.h"

/// From the schedule's records to events. Each raises for a record that is malformed.
namespace Chess::LiveOps::LiveOpsEventMapper {

LiveOpsEvent Map(const LiveOpsDirectusEntity& entity);
LiveOpsEvent Map(const LiveOpsRcCacheEntity& entity);
/// The occurrence that starts today, even if its hour has passed, or else on one of the next six days.
LiveOpsRcCacheEntity Map(const LiveOpsRcEntity& entity, UtcTime now);

} // namespace Chess::LiveOps::LiveOpsEventMapper
