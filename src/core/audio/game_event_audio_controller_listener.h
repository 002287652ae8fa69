#pragma once

#include "core/audio/audio_controller.h"
#include "core/events/game_event.h"

#include <optional>

namespace Chess {

/// Which sound answers which event. The events must outlive the listener's use of the table.
struct AudioEventDefinitions {
    QString Name;
    std::vector<std::pair<GameEvent*, AudioClipKey>> Definitions;
};

/// Plays the sounds of game events, by the table of the scene that is showing.
class GameEventAudioControllerListener : public LifetimeOwner {
public:
    explicit GameEventAudioControllerListener(AudioController& audio) : _audio(audio) {}

    AudioEventDefinitions DefaultDefinitions;
    /// By scene name.
    std::map<QString, AudioEventDefinitions> Overrides;

    void OnSceneLoaded(const QString& sceneName);
    /// Does nothing if a table of that name is in force.
    void ApplyAudioEventDefinitions(const AudioEventDefinitions& table);

private:
    AudioController& _audio;
    std::optional<QString> _currentName;
};

} // namespace Chess
