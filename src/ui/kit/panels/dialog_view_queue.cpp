/*
 * Holds the overlay and a single queue-empty listener, which the C++ and JavaScript setters share,
 * so the last call wins.
 */
#include "ui/kit/panels/dialog_view_queue.h"

namespace Chess {

void DialogViewQueue::SetOverlay(QQuickItem* overlay) {
    if (_overlay != overlay) {
        _overlay = overlay;
        emit overlayChanged();
    }
}

void DialogViewQueue::SetOnQueueEmptyListener(Action action) {
    const bool had = HasOnQueueEmptyListener();
    _onQueueEmptyAction = std::move(action);
    // Replacing one listener with another is announced too; only clearing when there was none
    // stays silent.
    if (had || _onQueueEmptyAction) {
        emit onQueueEmptyListenerChanged();
    }
}

void DialogViewQueue::setOnQueueEmptyListener(const QJSValue& action) {
    if (!action.isCallable()) {
        SetOnQueueEmptyListener({});
        return;
    }
    SetOnQueueEmptyListener([action]() mutable { action.call(); });
}

} // namespace Chess
