/*
 * Plays clips with QSoundEffect, one effect for each source. CreateSource checks for a sound
 * device the first time and keeps the answer, so a device plugged in later isn't noticed.
 */
#include "platform/desktop/desktop_audio_output.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>

namespace Chess {
namespace {

class SoundEffectSource : public AudioSource {
public:
    void Play(const QUrl& clip) override {
        _effect.setSource(clip);
        _effect.play();
    }
    void Stop() override { _effect.stop(); }
    bool IsPlaying() const override {
        // Clips load in the background, and play waits for that. Without the Loading case, a
        // caller asking right after Play would think the clip had ended.
        return _effect.isPlaying() || _effect.status() == QSoundEffect::Loading;
    }

private:
    QSoundEffect _effect;
};

/// Asking Qt for devices where there is no sound system is slow, and prints warnings.
bool HasSoundSystem() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    return qEnvironmentVariableIsSet("PULSE_SERVER") ||
           QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/pulse/native");
#else
    return true;
#endif
}

} // namespace

std::unique_ptr<AudioSource> DesktopAudioOutput::CreateSource() {
    if (!_hasDevice) {
        // The order matters: HasSoundSystem must say no before Qt is asked for a device.
        _hasDevice = HasSoundSystem() && !QMediaDevices::defaultAudioOutput().isNull();
    }
    return *_hasDevice ? std::make_unique<SoundEffectSource>() : nullptr;
}

} // namespace Chess
