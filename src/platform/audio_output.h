#pragma once

#include <QUrl>

#include <memory>

namespace Chess {

/// Plays one clip at a time.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    virtual void Play(const QUrl& clip) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};

/// The loudspeaker. Features play sounds through `AudioController`.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// None if the device can't play sound.
    virtual std::unique_ptr<AudioSource> CreateSource() = 0;
};

} // namespace Chess
