#pragma once

#include "fixture/game_test.h"
#include "ui/framework/window/game_window.h"

#include <QQuickItem>

namespace Chess::Testing {

/// Shows a piece of QML in the game's window, on the test clock. Any QML warning fails the test.
class KitTest : public GameTest {
protected:
    KitTest();
    ~KitTest() override;

    /// The kit is imported, and `log(text)` adds to what `TakeLog` returns.
    void Show(const QString& qml, const QString& imports = {});
    /// Runs JavaScript that sees the ids of what is shown.
    QVariant Run(const QString& script);
    double Number(const QString& script) { return Run(script).toDouble(); }
    QString TakeLog() { return Run("lines.splice(0).join(' ')").toString(); }

    /// The visible item of that name, or null.
    QQuickItem* Find(const QString& name);
    void Tap(const QString& name);
    void Drag(const QString& name, QPoint by);
    /// Lets time pass frame by frame.
    void Play(Duration duration);
    /// Draws a frame, and saves it if the variable CHESS_SHOTS names a folder.
    QImage Shot(const QString& name = {});
    GameWindow& Window() const { return *_window; }

private:
    QPoint CentreOf(const QString& name);

    std::unique_ptr<GameWindow> _window;
    std::unique_ptr<QQuickItem> _shown;
};

} // namespace Chess::Testing
