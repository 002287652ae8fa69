/*
 * Ties each type of control to a stored flag of its own, so a new type needs a branch in both
 * methods.
 */
#include "game/tutorial/first_use_handler.h"

#include "core/log/log.h"
#include "runtime/format.h"

namespace Chess::Game {

bool FirstUseHandler::WasUsed(FirstUseType type) const {
    if (type == FirstUseType::SkinPickerArrows) {
        return _prefs.SkinPickerArrowsFirstUsed.Value();
    }
    // A type without a branch counts as unused, even after Use, which stores nothing for it.
    Log::Error(Format("No first use type handled: {0}", static_cast<int>(type)));
    return false;
}

void FirstUseHandler::Use(FirstUseType type) {
    if (type == FirstUseType::SkinPickerArrows) {
        _prefs.SkinPickerArrowsFirstUsed.Set(true);
    } else {
        Log::Error(Format("No first use type handling: {0}", static_cast<int>(type)));
    }
}

} // namespace Chess::Game
