/*
 * Builds a profile from a game server's user by joining the record's own fields with those held as
 * JSON in its metadata text. Metadata that can't be parsed or read ends in an exception, not in a
 * partly filled profile.
 */
#include "account/users/server_profile.h"

#include "core/log/log.h"

namespace Chess::Accounts {

using namespace Online;

UserProfileDto ProfileOf(const ServerUser& record) {
    const auto json = TryParseJson(record.Metadata.toUtf8());
    RecordReader reader(
        [](const QString& fault) { Log::Error(Format("Error deserializing json: {0}", fault)); });
    FriendMetadataDto metadata;
    if (!json || !reader.Read(*json, metadata)) {
        throw std::runtime_error("The user's metadata can't be read");
    }
    // Values are matched by position, so their order must follow the members of `UserProfileDto`.
    return {metadata.Fruid,  record.Id,    record.DisplayName,  metadata.AvatarId,
            record.Location, metadata.Vip, metadata.GoldenFrame};
}

} // namespace Chess::Accounts
