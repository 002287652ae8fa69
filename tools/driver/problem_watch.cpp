#include "driver/problem_watch.h"

#include <iostream>

namespace Chess::Driving {
namespace {

std::atomic<ProblemWatch*> activeWatch = nullptr;

/// What Qt says of the machine is no fault of the game's.
bool IsAboutTheMachine(const QMessageLogContext& context, const QString& message) {
    const QString category = context.category;
    return message.startsWith("QStandardPaths") || message.startsWith("This plugin does not support") ||
           category.startsWith("qt.qpa") || category.startsWith("qt.multimedia");
}

/// Qt's socket server says this when a game ends in the middle of a handshake with its backend.
bool IsAboutAHangUp(const QString& message) {
    return message == "QIODevice::peek (QTcpSocket): device not open";
}

/// Qt's HTTP server says this whenever the backend refuses a socket's upgrade, which it can only do by
/// leaving the request unhandled once it has written its refusal. A session that runs out during the
/// handshake is refused like that, and the game then connects again with a fresh one.
bool IsAboutARefusedUpgrade(const QString& message) {
    return message ==
           "WebSocket received but no slots connected to QWebSocketServer::newConnection or request "
           "not handled";
}

} // namespace

ProblemWatch::ProblemWatch() {
    activeWatch = this;
    _outerMessageHandler = qInstallMessageHandler(OnMessage);
    _outerErrorHandler = SetUnhandledErrorHandler(
        [this](const std::exception_ptr& error) { Add("Unhandled error: " + Describe(error)); });
}

ProblemWatch::~ProblemWatch() {
    SetUnhandledErrorHandler(std::move(_outerErrorHandler));
    qInstallMessageHandler(_outerMessageHandler);
    activeWatch = nullptr;
}

QStringList ProblemWatch::Take() {
    const std::scoped_lock lock(_mutex);
    _problems.removeDuplicates();
    return std::exchange(_problems, {});
}

void ProblemWatch::OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    ProblemWatch* watch = activeWatch;
    if (!watch || (type != QtWarningMsg && type != QtCriticalMsg)) {
        std::cerr << message.toStdString() << '\n';
    } else if (!IsAboutTheMachine(context, message) && !IsAboutAHangUp(message) &&
               !IsAboutARefusedUpgrade(message)) {
        watch->Add(message);
    }
}

void ProblemWatch::Add(const QString& problem) {
    const std::scoped_lock lock(_mutex);
    _problems.append(problem);
}

} // namespace Chess::Driving
