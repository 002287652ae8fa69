#pragma once

#include "core/log/log.h"

#include <QStringList>
#include <QtGlobal>

#include <mutex>

namespace Chess::Testing {

/// Keeps what is written to the console while it lives, with the game's log off as in a release build.
class ConsoleWatch {
public:
    ConsoleWatch() : _wasLogEnabled(Log::Enabled()), _previous(qInstallMessageHandler(&Keep)) {
        Log::SetEnabled(false);
    }
    ~ConsoleWatch() {
        qInstallMessageHandler(_previous);
        Log::SetEnabled(_wasLogEnabled);
    }
    ConsoleWatch(const ConsoleWatch&) = delete;
    ConsoleWatch& operator=(const ConsoleWatch&) = delete;

    QStringList Lines() const {
        const std::scoped_lock lock(Mutex);
        return std::exchange(Kept, {});
    }

private:
    static void Keep(QtMsgType, const QMessageLogContext&, const QString& text) {
        const std::scoped_lock lock(Mutex);
        Kept << text;
    }

    static inline std::mutex Mutex;
    static inline QStringList Kept;
    const bool _wasLogEnabled;
    const QtMessageHandler _previous;
};

} // namespace Chess::Testing
