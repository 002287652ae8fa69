#include "core/audio/game_event_audio_controller_listener.h"

#include <set>

namespace Chess {

void GameEventAudioControllerListener::OnSceneLoaded(const QString& sceneName) {
    const auto own = Overrides.find(sceneName);
    ApplyAudioEventDefinitions(own == Overrides.end() ? DefaultDefinitions : own->second);
}

void GameEventAudioControllerListener::ApplyAudioEventDefinitions(const AudioEventDefinitions& table) {
    if (std::exchange(_currentName, table.Name) == table.Name) {
        return;
    }
    RenewLifetime();
    // An event listed twice sounds once, with the key it is listed with first.
    std::set<const GameEvent*> heard;
    for (const auto& [event, key] : table.Definitions) {
        if (heard.insert(event).second) {
            event->RegisterListener(Lifetime(), [this, key] { _audio.PlaySound(key); });
        }
    }
}

} // namespace Chess
