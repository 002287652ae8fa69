/*
 * Answers questions about the computer from Qt and from Linux system files, and hands links, text
 * and the screen saver request to the desktop. Where a system file is missing, ReadSystemFile
 * gives an empty text and FigureIn gives 0, so Info works without them.
 */
#include "platform/desktop/desktop_device.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QThread>

namespace Chess {
namespace {

QString ReadSystemFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

/// The number on a "label : number" line.
int FigureIn(const QString& path, const QString& label) {
    // Takes the first match and only its whole digits: "cpu MHz : 2400.123" gives 2400. Without a
    // match the captured text is empty and toInt gives 0.
    return QRegularExpression(label + R"(\s*:\s*(\d+))").match(ReadSystemFile(path)).captured(1).toInt();
}

} // namespace

DeviceInfo DesktopDevice::Info() const {
    const QString model = ReadSystemFile("/sys/class/dmi/id/product_name");
    // MemTotal is in kB, hence the division: 16000000 becomes 15625 MB. A machine that names no
    // product shows its processor architecture as the model.
    DeviceInfo info{.Model = model.isEmpty() ? QSysInfo::currentCpuArchitecture() : model,
                    .Name = QSysInfo::machineHostName(),
                    .OperatingSystem = QSysInfo::prettyProductName(),
                    .SystemMemoryMb = FigureIn("/proc/meminfo", "MemTotal") / 1024,
                    .ProcessorCount = QThread::idealThreadCount(),
                    .ProcessorFrequencyMhz = FigureIn("/proc/cpuinfo", "cpu MHz")};
    const QString battery = "/sys/class/power_supply/BAT0/";
    // Without a first battery both battery fields keep their defaults. Otherwise a capacity of
    // "87" becomes a level of 0.87.
    if (const QString percent = ReadSystemFile(battery + "capacity"); !percent.isEmpty()) {
        info.BatteryLevel = percent.toFloat() / 100;
        info.BatteryStatus = ReadSystemFile(battery + "status");
    }
    return info;
}

QLocale::Language DesktopDevice::Language() const {
    return QLocale::system().language();
}

QString DesktopDevice::RegionCode() const {
    const QString code = QLocale::territoryToCode(QLocale::system().territory());
    // Qt can also give three-digit area codes, such as 419 for Latin America; these aren't
    // countries and come back empty.
    return code.size() == 2 ? code : QString();
}

void DesktopDevice::OpenUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

void DesktopDevice::CopyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void DesktopDevice::KeepScreenOn() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    // Without waiting for the answer: a desktop without a screen saver has nothing to hold back.
    QDBusMessage call =
        QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                       "org.freedesktop.ScreenSaver", "Inhibit");
    // Inhibit expects the application's name first and the reason second. The request holds for as
    // long as this bus connection lives, so nothing has to take it back.
    call << QGuiApplication::applicationDisplayName() << QString("A game is open");
    bus.asyncCall(call);
}

} // namespace Chess
