/*
 * Reads the tournament's configuration and the player's local record from JSON, and writes the
 * record back. Dates go through a stricter reader that leaves the field's default in place when
 * the text doesn't fit.
 */
#include "liveops/blitz_tournament/model/tournament_data.h"

#include "core/json/lenient_json.h"

namespace Chess::LiveOps {
namespace {

/// Takes only the form "2025-03-12T12:00:00Z".
void ReadDateTime(const Json& json, const char* name, UtcTime& field) {
    QString text;
    ReadMember(json, name, text);
    const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    // Qt also parses other ISO forms, so the time must print back as the same text.
    // "2025-03-12T14:00:00+02:00" is valid but comes back as "2025-03-12T12:00:00Z", and is
    // refused.
    if (time.isValid() && time.toUTC().toString(Qt::ISODate) == text) {
        field = UtcTime(Duration(time.toMSecsSinceEpoch()));
    }
}

} // namespace

void from_json(const Json& json, TournamentData& data) {
    ReadMember(json, "id", data.Id);
    ReadMember(json, "enabled", data.Enabled);
    ReadMember(json, "minSupportedVersion", data.MinSupportedVersion);
    ReadDateTime(json, "startDateTime", data.StartDateTime);
    ReadDateTime(json, "endDateTime", data.EndDateTime);
    ReadDateTime(json, "previewStartDateTime", data.PreviewStartDateTime);
    ReadMember(json, "entryFee", data.EntryFee);
    ReadMember(json, "entryEnergyFee", data.EntryEnergyFee);
    ReadMember(json, "freeEntries", data.FreeEntries);
    ReadMember(json, "rewards", data.Rewards);
}

void from_json(const Json& json, TournamentLocalData& data) {
    ReadMember(json, "id", data.Id);
    ReadMember(json, "freeEntriesUsed", data.FreeEntriesUsed);
    ReadMember(json, "isBannerAppeared", data.IsBannerAppeared);
}

// The names must match those read above, or the used free entries would not survive a restart.
void to_json(Json& json, const TournamentLocalData& data) {
    json = {{"id", data.Id},
            {"freeEntriesUsed", data.FreeEntriesUsed},
            {"isBannerAppeared", data.IsBannerAppeared}};
}

} // namespace Chess::LiveOps
