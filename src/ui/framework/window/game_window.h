#pragma once

#include "ui/framework/window/animation_driver.h"
#include "ui/framework/window/window.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace Chess {

class Services;

/// The game's one window: a stage scaled to fit, on which the views appear for as long as it exists.
class GameWindow : public QQuickWindow, public IWindow {
    Q_OBJECT

public:
    /// The stage and the views named are read on the engine's thread while the window starts its drawing.
    explicit GameWindow(Services& services, const QStringList& readFirst = {});
    ~GameWindow() override;

    /// Process-wide settings. Call it before the application object is made.
    static void PrepareProcess();

    std::unique_ptr<IOpenView> Open(ViewLayer layer, const QString& name) override;
    void Prepare(const QString& name) override;

private:
    /// The engine that makes the views, and the views that it has read ahead.
    struct Engine {
        QQmlEngine Qml;
        /// Declared after the engine, so that they go before it.
        std::map<QString, std::unique_ptr<QQmlComponent>> Prepared;

        void Prepare(const QString& name);
    };
    /// Made before the window, whose making loads the drawing's libraries, so that the views are read
    /// meanwhile.
    static std::unique_ptr<Engine> ReadAhead(const QStringList& names);

    GameWindow(Services& services, std::unique_ptr<Engine> engine);
    QQuickItem* Create(const QString& name, QQuickItem& parent);
    QQuickItem& Layer(const QString& name) const;
    void FitStage();
    void PressBack();
    /// Hands the memory that closed views left free back to the system, once nothing has closed for a while.
    void ReturnMemoryWhenQuiet();
    bool event(QEvent* event) override;

    Services& _services;
    AnimationDriver _animations;
    Timer _memoryReturn;
    /// When the last frame was drawn, by the clock's real time.
    Duration _drawnAt{};
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<QQuickItem> _stage;
    /// Views opened so far, which numbers each one in the order of opening.
    quint64 _openings = 0;
};

} // namespace Chess
