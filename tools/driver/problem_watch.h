#pragma once

#include "runtime/errors.h"

#include <QStringList>

#include <mutex>

namespace Chess::Driving {

/// While it lives, collects Qt's and QML's warnings, and the errors that nobody handled.
class ProblemWatch {
public:
    ProblemWatch();
    ProblemWatch(const ProblemWatch&) = delete;
    ~ProblemWatch();

    /// Those since the last call.
    QStringList Take();

private:
    static void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);
    void Add(const QString& problem);

    std::mutex _mutex;
    QStringList _problems;
    QtMessageHandler _outerMessageHandler = nullptr;
    UnhandledErrorHandler _outerErrorHandler;
};

} // namespace Chess::Driving
