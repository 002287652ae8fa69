#pragma once

#include "platform/audio_output.h"

#include <QObject>

#include <map>

namespace Chess {

struct PrefsStorage;

/// Plays sound effects, as many at once as needed, unless the player has turned them off.
class AudioController : public QObject {
    Q_OBJECT

public:
    /// The clip of a key is resources/sounds/ and its name in lower case.
    enum class AudioClipKey {
        NONE,
        CHECK_SOUND,
        LOST_SOUND,
        WIN_SOUND,
        PROMOTION_SOUND,
        NEGATIVE_SOUND,
        POSITIVE_SOUND,
        COIN,
        COIN_PURSE,
        DIFFICULTY_CLICK,
        EMPTY_FIELD,
        MAP_AREA_UNLOCK,
        MAP_CLICK_1,
        MENU_BUTTON_CLICK,
        MONEY_LOADING,
        SETTINGS_CLICK,
        CLOCK_ALERT,
        MATCHMAKING_COMPLETED,
        PAPER_CLICK,
        TURN_PAGE,
        CAPTURE,
        PIECE_SELECT,
        DRAW_SOUND,
        NOTIFICATION,
        CHEST_OPEN,
    };
    Q_ENUM(AudioClipKey)

    AudioController(AudioOutput& output, PrefsStorage& prefs);

    void PlaySound(AudioClipKey key);
    /// By the key's name in any case, as QML gives it: "coin_purse".
    void PlaySound(const QString& name);
    void StopSound();

private:
    AudioSource* FreeSource();

    AudioOutput& _output;
    PrefsStorage& _prefs;
    std::map<QString, QUrl> _clips;
    std::vector<std::unique_ptr<AudioSource>> _sources;
};

using AudioClipKey = AudioController::AudioClipKey;

} // namespace Chess
