/*
 * Sets up the stored race and changes it, passing the current time and the random source to the
 * race's data, which holds the rules.
 */
#include "liveops/voruzo_rira/voruzo_rira_tournament.h"

#include "core/config/game_remote_config.h"

namespace Chess::LiveOps {
namespace {

// Counts that the reader skips keep their defaults of 5 games and 8 players. Fewer than 3 players
// could not fill the podium, and with no game there would be no step to the finish.
VoruzoRiraTournamentData FreshRace(const QString& configText) {
    const Json config = ParseJson(configText);
    VoruzoRiraTournamentData data;
    ReadMember(config, "game_count", data.GameCount);
    ReadMember(config, "player_count", data.PlayerCount);
    if (data.GameCount < 1 || data.PlayerCount < VoruzoRiraTournamentData::PodiumCount) {
        throw std::invalid_argument("These counts make no race: " + configText.toStdString());
    }
    return data;
}

} // namespace

VoruzoRiraTournament::VoruzoRiraTournament(LiveOpsEvent::Weekly event, VoruzoRiraPrefs& prefs,
                                           AccountStorage& account, GameRemoteConfig& remoteConfig,
                                           Clock& clock, Random& random)
    : StoredTournament(std::move(event), prefs.VoruzoRiraState, account, clock), _random(random) {
    // The configuration is read just for a new race, so one under way keeps the counts it was
    // stored with.
    if (!CanResume()) {
        Save(FreshRace(remoteConfig.GetVoruzoRiraConfig()));
    }
}

void VoruzoRiraTournament::JoinTournament() {
    Change([&](auto& data) { data.Join(_event.Id, _clock.UtcNow(), _random); });
}

void VoruzoRiraTournament::Advance(bool advancePlayer) {
    ChangeIfJoined([&](auto& data) { data.Advance(advancePlayer, _clock.UtcNow(), _random); });
}

void VoruzoRiraTournament::SaveProgress() {
    ChangeIfJoined([](auto& data) { data.SaveAllProgresses(); });
}

} // namespace Chess::LiveOps
