/*
 * Converts the server's description of a tournament into typed fields and looks up its fees. Date
 * texts are kept next to their Unix seconds, while the metadata is parsed once, from a JSON text,
 * during construction. Unreadable input leads to defaults rather than exceptions, so callers must
 * expect zeros.
 */
#include "tournaments/arena/model/arena_tournament_data.h"

#include "core/log/log.h"
#include "runtime/format.h"
#include "runtime/local_time.h"
#include "ui/framework/view/view_value.h"

namespace Chess::Arena {

namespace {

Online::ArenaMetadata ReadMetadata(const QString& text) {
    const auto report = [](const QString& fault) { Log::Error("Error deserializing json: " + fault); };
    Online::ArenaMetadata metadata;
    // Text that can't be parsed is replaced by an empty Json, so the reader still runs and the
    // metadata keeps its defaults.
    Online::RecordReader(report).Read(TryParseJson(text.toUtf8()).value_or(Json()), metadata);
    return metadata;
}

} // namespace

ArenaTournamentData::ArenaTournamentData(const Online::ServerTournament& tournament)
    : Id(tournament.Id), CreateTimeIso8601(tournament.CreateTime),
      CreateTime(ConvertIso8601ToUnixTime(tournament.CreateTime)), StartTimeIso8601(tournament.StartTime),
      StartTime(ConvertIso8601ToUnixTime(tournament.StartTime)), EndTimeIso8601(tournament.EndTime),
      EndTime(ConvertIso8601ToUnixTime(tournament.EndTime)), StartActive(tournament.StartActive),
      EndActive(tournament.EndActive), Size(tournament.Size), CanEnter(tournament.CanEnter),
      Metadata(ReadMetadata(tournament.Metadata)) {}

int ArenaTournamentData::ConvertIso8601ToUnixTime(const QString& text) {
    // Example: "1970-01-01T00:01:30Z" gives 90. An EndTime of 0, from an unreadable text, makes
    // GetState go from Active straight to Ended, with no ReadOnly phase for claims.
    const std::optional<UtcTime> moment = MomentOfIso8601(text);
    // Whole seconds, cut towards zero: also before 1970.
    return moment ? static_cast<int>(
                        std::chrono::duration_cast<std::chrono::seconds>(moment->time_since_epoch()).count())
                  : 0;
}

int ArenaTournamentData::GetFee(ArenaFeeForReason reason, ResourceType type) const {
    const auto fee = std::ranges::find(Metadata.Fees, reason, &Online::ArenaMetadata::Fee::For);
    if (fee == Metadata.Fees.end() || !fee->Resources) {
        Log::Warning(
            Format("Missing feesData resources in arena tournament, forReason: {0}, resource type: {1}",
                   EnumName(reason), EnumName(type)));
        return 0;
    }
    const auto resource = std::ranges::find(*fee->Resources, type, &PrizeResource::ResourceType);
    // A fee that lists other resources but not this type is an ordinary 0, so it is not logged.
    return resource == fee->Resources->end() ? 0 : resource->ResourceAmount;
}

} // namespace Chess::Arena
