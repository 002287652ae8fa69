/*
 * Works out the part of the window that the device's insets leave free, and recognises the debug
 * gesture among the window's events. Refresh depends on the device and the last area, while the
 * gesture test looks at a single event and keeps no state.
 */
#include "ui/framework/window/safe_area.h"

#include "platform/device.h"
#include "runtime/format.h"

#include <QKeyEvent>
#include <QTouchEvent>

namespace Chess {
namespace {

constexpr int GestureFingers = 3;

// True only for the event in which the count reaches three, so a gesture fires once. Two resting
// fingers and one pressed give 2 and 3; in the next update all three are held and the first test
// fails.
bool HasThirdFingerLanded(const QTouchEvent& touch) {
    const auto fingers = [&](QEventPoint::State state) {
        return std::ranges::count(touch.points(), state, &QEventPoint::state);
    };
    const auto held = fingers(QEventPoint::Stationary) + fingers(QEventPoint::Updated);
    return held < GestureFingers && held + fingers(QEventPoint::Pressed) >= GestureFingers;
}

bool IsGesture(const QEvent& event) {
    switch (event.type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        return HasThirdFingerLanded(static_cast<const QTouchEvent&>(event));
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        return key.key() == Qt::Key_F12 && !key.isAutoRepeat();
    }
    default:
        return false;
    }
}

} // namespace

QRect SafeArea::Refresh(QSize screen) {
    const QRect area = QRect({}, screen).marginsRemoved(_device.SafeAreaInsets());
    // The new area is stored in the same step as the comparison, so a repeated call with equal
    // insets logs nothing.
    if (std::exchange(_lastSafeArea, area) != area) {
        // A diagnostic of the window for its console, also where the game's log is off.
        qInfo().noquote() << Format(
            "New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", "Stage",
            area.x(), area.y(), area.width(), area.height(), screen.width(), screen.height());
    }
    return area;
}

void SafeArea::CheckDebugMenuConditions(const QEvent& event) {
    if (IsGesture(event)) {
        emit DebugMenuGesture();
    }
}

} // namespace Chess
