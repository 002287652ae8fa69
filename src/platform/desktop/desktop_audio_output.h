#pragma once

#include "platform/audio_output.h"

#include <optional>

namespace Chess {

/// Loads the audio system with the first sound, and not at all on a machine that has none.
class DesktopAudioOutput : public AudioOutput {
public:
    std::unique_ptr<AudioSource> CreateSource() override;

private:
    std::optional<bool> _hasDevice;
};

} // namespace Chess
