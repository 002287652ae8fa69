#pragma once

#include "runtime/clock.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace Chess {

/// A wait on the game's clock between the beats of a loop. Unlike an animation it wakes nothing while it
/// waits, so that a screen between two beats draws no frames.
///
///     Rest { running: root.visible; time: 5000; onFinished: { hop.restart(); restart(); } }
class Rest : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool running READ IsRunning WRITE SetRunning NOTIFY runningChanged)
    /// Milliseconds. A change applies from the next start.
    Q_PROPERTY(int time MEMBER _time NOTIFY timeChanged)

public:
    explicit Rest(QObject* parent = nullptr) : QObject(parent) {}

    bool IsRunning() const { return _isRunning; }
    void SetRunning(bool isRunning);

    Q_INVOKABLE void start() { SetRunning(true); }
    Q_INVOKABLE void stop() { SetRunning(false); }
    Q_INVOKABLE void restart();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void runningChanged();
    void timeChanged();
    void finished();

private:
    void Arm();
    void Finish();

    bool _isRunning = false;
    bool _isComplete = false;
    int _time = 0;
    Timer _timer;
};

} // namespace Chess
