#pragma once

#include <QLocale>
#include <QMargins>
#include <QUrl>

namespace Chess {

/// What a support report says of the hardware. A figure that can't be told is 0, the battery level -1.
struct DeviceInfo {
    QString Model;
    QString Name;
    QString OperatingSystem;
    int GraphicsMemoryMb = 0;
    int SystemMemoryMb = 0;
    int ProcessorCount = 0;
    int ProcessorFrequencyMhz = 0;
    int GraphicsShaderLevel = 0;
    float BatteryLevel = -1;
    QString BatteryStatus = "Unknown";
};

/// The small services of the phone or computer.
class Device {
public:
    virtual ~Device() = default;

    virtual DeviceInfo Info() const = 0;
    virtual QLocale::Language Language() const = 0;
    /// Two capital letters; empty if unknown.
    virtual QString RegionCode() const = 0;
    /// The pixels at each edge of the window that a notch or a rounded corner takes.
    virtual QMargins SafeAreaInsets() const = 0;

    /// Opens a web address in the browser, or a "mailto:" address in the mail program.
    virtual void OpenUrl(const QUrl& url) = 0;
    virtual void CopyToClipboard(const QString& text) = 0;
    virtual void Vibrate() = 0;
    /// Keeps the screen from dimming or locking for as long as the game runs.
    virtual void KeepScreenOn() = 0;
};

} // namespace Chess
