/*
 * Builds the settings of a run from JSON: the packaged object is read first, a named override file
 * is patched onto it, and only the merged result is converted into fields. Reading a file either
 * yields a JSON object or throws, so the later steps can rely on having members to look up. A
 * member that is absent or null leaves the field's default standing.
 */
#include "core/config/app_config.h"

#include "core/json/lenient_json.h"
#include "runtime/format.h"

#include <QFile>

namespace Chess {
namespace {

constexpr const char* PackagedFile = ":/config/app_config.json";

Json ReadObject(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(
            fmt::format("Cannot read the configuration {}: {}", path, file.errorString()));
    }
    const auto json = TryParseJson(file.readAll());
    // An array or a bare number is valid JSON too, but has no members to merge or read, so it is
    // refused like malformed text.
    if (!json || !json->is_object()) {
        throw std::runtime_error(fmt::format("The configuration {} is not a JSON object", path));
    }
    return *json;
}

} // namespace

// Found through the argument's type when ReadMember converts a server object. A missing url or key
// leaves that text empty.
void from_json(const Json& json, AppConfig::GameServer& server) {
    ReadMember(json, "url", server.Url);
    ReadMember(json, "key", server.Key);
}

AppConfig AppConfigProvider::GetAppConfig(const QString& overrideFile) {
    Json json = ReadObject(PackagedFile);
    if (!overrideFile.isEmpty()) {
        // The patch goes member by member into nested objects: an override with just
        // staging_server.url keeps the packaged staging key. A null removes the packaged member,
        // and an array replaces the old one whole.
        json.merge_patch(ReadObject(overrideFile));
    }
    // A member of the wrong type is reported and skipped, as in every JSON the game reads: the rest counts.
    AppConfig config;
    ReadMember(json, "invitation_link_uri_prefix", config.InvitationLinkUriPrefix);
    ReadMember(json, "development_mode", config.IsDevelopmentMode);
    ReadMember(json, "api_base_url", config.ApiBaseUrl);
    // Reading through a map makes a value that isn't an object fail and be skipped, so RcOverride
    // stays an object, as key lookups in it need.
    OrderedMap<QString, Json> overrides;
    ReadMember(json, "rc_override", overrides);
    config.RcOverride = overrides;
    ReadMember(json, "staging_server", config.StagingServer);
    ReadMember(json, "production_server", config.ProductionServer);
    ReadMember(json, "store_page_url", config.StorePageUrl);
    ReadMember(json, "game_server_port", config.GameServerPort);
    ReadMember(json, "game_server_scheme", config.GameServerScheme);
    ReadMember(json, "support_mail_address", config.SupportMailAddress);
    ReadMember(json, "instagram_url", config.InstagramUrl);
    ReadMember(json, "twitter_url", config.TwitterUrl);
    ReadMember(json, "facebook_url", config.FacebookUrl);
    return config;
}

} // namespace Chess
