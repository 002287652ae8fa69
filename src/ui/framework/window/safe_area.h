#pragma once

#include <QObject>
#include <QRect>

namespace Chess {

class Device;

/// The part of the window that notches and rounded corners leave free, which the stage keeps to. It also
/// watches for the developers' gesture: a third finger on the screen, or F12.
class SafeArea : public QObject {
    Q_OBJECT

public:
    explicit SafeArea(Device& device) : _device(device) {}

    /// Asks the device anew. In the window's pixels.
    QRect Refresh(QSize screen);
    /// Give it every event of the window.
    void CheckDebugMenuConditions(const QEvent& event);

signals:
    void DebugMenuGesture();

private:
    Device& _device;
    QRect _lastSafeArea;
};

} // namespace Chess
