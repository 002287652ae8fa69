#include "core/config/app_config.h"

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
    if (!json || !json->is_object()) {
        throw std::runtime_error(fmt::format("The configuration {} is not a JSON object", path));
    }
    return *json;
}

AppConfig::GameServer ServerOf(const Json& config, const char* name) {
    const Json server = MemberOr(config, name, Json::object());
    return {MemberOr<QString>(server, "url"), MemberOr<QString>(server, "key")};
}

} // namespace

AppConfig AppConfigProvider::GetAppConfig(const QString& overrideFile) {
    Json json = ReadObject(PackagedFile);
    if (!overrideFile.isEmpty()) {
        json.merge_patch(ReadObject(overrideFile));
    }
    try {
        return {.InvitationLinkUriPrefix = MemberOr<QString>(json, "invitation_link_uri_prefix"),
                .IsDevelopmentMode = MemberOr(json, "development_mode", false),
                .ApiBaseUrl = MemberOr<QString>(json, "api_base_url"),
                .RcOverride = MemberOr(json, "rc_override", Json::object()).get_ref<const Json::object_t&>(),
                .StagingServer = ServerOf(json, "staging_server"),
                .ProductionServer = ServerOf(json, "production_server"),
                .StorePageUrl = MemberOr<QString>(json, "store_page_url"),
                .GameServerPort = MemberOr(json, "game_server_port", AppConfig().GameServerPort),
                .GameServerScheme = MemberOr(json, "game_server_scheme", AppConfig().GameServerScheme),
                .SupportMailAddress = MemberOr<QString>(json, "support_mail_address"),
                .InstagramUrl = MemberOr<QString>(json, "instagram_url"),
                .TwitterUrl = MemberOr<QString>(json, "twitter_url"),
                .FacebookUrl = MemberOr<QString>(json, "facebook_url")};
    } catch (const Json::exception& error) {
        throw std::runtime_error(fmt::format("The configuration {} has a value of the wrong type: {}",
                                             overrideFile, error.what()));
    }
}

} // namespace Chess
