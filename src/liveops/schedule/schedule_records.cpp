/*
 * Converts the schedule's records from JSON, and the cached record back to it as well. The readers
 * share the times and the type, and add what their record has besides.
 */
#include "liveops/schedule/schedule_records.h"

namespace Chess::LiveOps {
namespace {

// The entity is generic because the same keys hold text in the announced records and numbers in
// the cached one.
void ReadTimesAndType(const Json& json, auto& entity) {
    ReadMember(json, "start_at", entity.StartAt);
    ReadMember(json, "end_at", entity.EndAt);
    ReadMember(json, "type", entity.Type);
}

} // namespace

void from_json(const Json& json, LiveOpsDirectusEntity& entity) {
    ReadMember(json, "id", entity.Id);
    ReadTimesAndType(json, entity);
    // Without a details object CategoryId stays empty, and the mapper refuses such an arena event.
    if (const auto details = json.find("details"); details != json.end() && details->is_object()) {
        ReadMember(*details, "category_id", entity.CategoryId.emplace());
    }
}

void from_json(const Json& json, LiveOpsRcEntity& entity) {
    ReadTimesAndType(json, entity);
    ReadMember(json, "rewards", entity.TransactionsRewards);
}

void from_json(const Json& json, LiveOpsRcCacheEntity& entity) {
    ReadMember(json, "id", entity.Id);
    ReadTimesAndType(json, entity);
    ReadMember(json, "rewards", entity.TransactionsRewards);
}

// The keys must match those of the reader above, or a stored schedule wouldn't read back.
void to_json(Json& json, const LiveOpsRcCacheEntity& entity) {
    json = {{"id", entity.Id},
            {"start_at", entity.StartAt},
            {"end_at", entity.EndAt},
            {"type", entity.Type},
            {"rewards", entity.TransactionsRewards}};
}

} // namespace Chess::LiveOps
