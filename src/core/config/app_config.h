#pragma once

#include "runtime/json.h"

namespace Chess {

/// The settings of this build, from resources/config/app_config.json.
struct AppConfig {
    struct GameServer {
        QString Url;
        QString Key;

        friend void from_json(const Json& json, GameServer& server);
    };

    QString InvitationLinkUriPrefix;
    /// Turns the console log on, fetches remote values at every start, and picks the staging server.
    bool IsDevelopmentMode = false;
    QString ApiBaseUrl;
    /// Values by remote key that beat whatever the server says.
    Json RcOverride = Json::object();
    GameServer StagingServer;
    GameServer ProductionServer;
    /// The game's page in the store, where an outdated version sends the player.
    QString StorePageUrl;
    int GameServerPort = 443;
    /// "https", or "http" for a server on this computer.
    QString GameServerScheme = "https";
    /// Where the buttons of the support page lead. One whose address is empty is hidden.
    QString SupportMailAddress;
    QString InstagramUrl;
    QString TwitterUrl;
    QString FacebookUrl;
};

namespace AppConfigProvider {

/// The packaged settings, with the members of a JSON file laid over them if one is named.
/// Raises, with a line fit for the player, if that file is missing or malformed. A member of the wrong type
/// is logged and keeps its default.
AppConfig GetAppConfig(const QString& overrideFile = {});

} // namespace AppConfigProvider
} // namespace Chess
