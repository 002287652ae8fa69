#pragma once

#include "runtime/clock.h"

#include <QAnimationDriver>

namespace Chess {

/// While it exists, QML's animations run on the given clock's game time. It ticks only while something moves.
class AnimationDriver : public QAnimationDriver {
public:
    explicit AnimationDriver(Clock& clock) : _clock(clock) { install(); }
    ~AnimationDriver() override { uninstall(); }

    qint64 elapsed() const override { return (_clock.Now() - _startedAt).count(); }

private:
    void start() override {
        _startedAt = _clock.Now();
        _frames = _clock.EveryFrame([this] { advance(); });
        QAnimationDriver::start();
    }

    void stop() override {
        _frames.Stop();
        QAnimationDriver::stop();
    }

    Clock& _clock;
    Duration _startedAt{};
    Timer _frames;
};

} // namespace Chess
