/*
 * Each setter stores its part of the badge's look and emits `changed` without comparing, so
 * setting an equal value notifies too.
 */
#include "game/controls/hint_badge.h"

namespace Chess::Game {

void HintBadge::SetVisibility(bool isVisible) {
    _isVisible = isVisible;
    emit changed();
}

void HintBadge::SetInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    emit changed();
}

void HintBadge::SetValue(int value) {
    // Drops the fixed size that a plus sign may have left.
    _fontSize = 0;
    _counter = QString::number(value);
    _isAvailable = value > 0;
    emit changed();
}

void HintBadge::ShowPlusSign() {
    _counter = PlusSign;
    _fontSize = PlusSignFontSize;
    _isAvailable = false;
    emit changed();
}

} // namespace Chess::Game
