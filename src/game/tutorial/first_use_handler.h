#pragma once

#include "core/player/storages.h"

namespace Chess::Game {

/// Remembers which controls the player has found. Until then they wiggle.
class FirstUseHandler {
public:
    enum class FirstUseType { SkinPickerArrows = 100 };

    explicit FirstUseHandler(PrefsStorage& prefs) : _prefs(prefs) {}

    bool WasUsed(FirstUseType type) const;
    void Use(FirstUseType type);

private:
    PrefsStorage& _prefs;
};

} // namespace Chess::Game
