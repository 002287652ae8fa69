#pragma once

#include "platform/device.h"

namespace Chess {

class DesktopDevice : public Device {
public:
    DeviceInfo Info() const override;
    QLocale::Language Language() const override;
    QString RegionCode() const override;
    QMargins SafeAreaInsets() const override { return {}; }
    void OpenUrl(const QUrl& url) override;
    void CopyToClipboard(const QString& text) override;
    /// A computer has nothing to shake.
    void Vibrate() override {}
    /// Asks the desktop's screen saver to wait; it lets go by itself when the game ends.
    void KeepScreenOn() override;
};

} // namespace Chess
