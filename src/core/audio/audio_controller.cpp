/*
 * Finds the clip of each sound key at construction, then plays clips by key or name. Both ways of
 * playing end in one lookup by upper-case name, and sources that have fallen silent are used
 * again.
 */
#include "core/audio/audio_controller.h"

#include "core/log/log.h"
#include "core/player/storages.h"

#include <QFile>
#include <QMetaEnum>

namespace Chess {
namespace {

void PrintErrorMessage(const QString& message) {
    Log::Error("<color=#F94923>AudioController event = </color>" + message);
}

} // namespace

AudioController::AudioController(AudioOutput& output, PrefsStorage& prefs) : _output(output), _prefs(prefs) {
    const auto keys = QMetaEnum::fromType<AudioClipKey>();
    // An index serves as a value here, which holds while the enumerators count up from 0 without
    // gaps.
    for (int i = static_cast<int>(AudioClipKey::NONE) + 1; i < keys.keyCount(); ++i) {
        const QString name = keys.key(i);
        const QString path = ":/sounds/" + name.toLower() + ".wav";
        if (QFile::exists(path)) {
            _clips[name] = "qrc" + path;
        } else {
            PrintErrorMessage(Format("AudioClipKey {0} exists, but its audio clip is missing", name));
        }
    }
}

void AudioController::PlaySound(AudioClipKey key) {
    PlaySound(QMetaEnum::fromType<AudioClipKey>().valueToKey(static_cast<int>(key)));
}

// The lookup comes before the sound setting, so a missing clip is logged even with sound off.
void AudioController::PlaySound(const QString& name) {
    const QString key = name.toUpper();
    const auto clip = _clips.find(key);
    if (clip == _clips.end()) {
        PrintErrorMessage(Format("No audio clip found for {0} key", key));
    } else if (AudioSource* source = _prefs.AudioOn.Value() ? FreeSource() : nullptr) {
        source->Play(clip->second);
    }
}

void AudioController::StopSound() {
    for (const auto& source : _sources) {
        source->Stop();
    }
}

AudioSource* AudioController::FreeSource() {
    for (const auto& source : _sources) {
        if (!source->IsPlaying()) {
            return source.get();
        }
    }
    // All sources are busy, so the pool grows; if none can be created, the sound is skipped.
    auto source = _output.CreateSource();
    return source ? _sources.emplace_back(std::move(source)).get() : nullptr;
}

} // namespace Chess
