/*
 * Supplies the getters whose default can't be a constant beside the key: server settings chosen by
 * build mode, and texts packaged as resources. The lookups go through the base class, so an
 * override or a server value still wins over these defaults.
 */
#include "core/config/game_remote_config.h"

#include "core/config/app_config.h"
#include "core/json/loading_model_helper.h"
#include "runtime/format.h"

#include <cmath>

namespace Chess {
namespace {

const AppConfig::GameServer& ServerOf(const AppConfig& config) {
    return config.IsDevelopmentMode ? config.StagingServer : config.ProductionServer;
}

} // namespace

QString GameRemoteConfig::PackagedKey::Default() const {
    // Throws if the resource is missing: a packaged key has no further default to fall back on.
    return ReadResource(Format("config/defaults/{}.json", Name)).value();
}

QStringList GameRemoteConfig::KeyNames() const {
    // The hand-kept names come first, then those that the keys registered as they were built.
    QStringList names(OwnKeyNames.begin(), OwnKeyNames.end());
    return names + _keyNames;
}

QString GameRemoteConfig::GetNakamaArenaServerUrl() const {
    return StringForKeyOrDefault("nakama_arena_server_url", ServerOf(_appConfig).Url);
}

QString GameRemoteConfig::GetNakamaArenaServerKey() const {
    return StringForKeyOrDefault("nakama_arena_server_key", ServerOf(_appConfig).Key);
}

Task<QString> GameRemoteConfig::GetChallengeJson() const {
    // The lookup already drops a blank server value, but returns an override as it stands, so a
    // blank override is caught here and leads to the packaged file.
    if (const QString remote = StringForKeyOrDefault("challenges_fens", {}); !remote.trimmed().isEmpty()) {
        co_return remote;
    }
    if (const auto packaged = ReadResource("data/challenges.json")) {
        co_return *packaged;
    }
    throw std::runtime_error("[RemoteConfig] Missing root default file");
}

float GameRemoteConfig::GetExecuteGameModifiersDelay(bool isMyTurn) const {
    // On the player's own turn the fraction is dropped, so 3.7 gives 3; the opponent's delay keeps
    // it.
    return isMyTurn ? std::trunc(DoubleForKeyOrDefault("execute_game_modifiers_delay", 3))
                    : DoubleForKeyOrDefault("execute_game_modifiers_opponent_delay", 10);
}

} // namespace Chess
