#include "core/audio/game_event_audio_controller_listener.h"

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
    for (const auto& [event, key] : table.Definitions) {
        event->RegisterListener(Lifetime(), [this, key] { _audio.PlaySound(key); });
    }
}

} // namespace Chess
