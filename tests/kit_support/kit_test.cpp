/*
 * Hosts a piece of QML in a real game window and drives it by mouse, script and test clock. The
 * constructor builds the window, Show puts the piece into its scene layer, and Run, Tap and Drag
 * then act on it, so Show must come before Run. Items are looked up by object name among what is
 * visible.
 */
#include "kit_support/kit_test.h"

#include "ui/framework/module.h"
#include "ui/kit/module.h"

#include <QQmlComponent>
#include <QQmlExpression>
#include <QTest>

namespace Chess::Testing {
namespace {

constexpr QSize WindowSize(540, 960);

QQuickItem* FindUnder(QQuickItem& root, const QString& name) {
    // A hidden item ends the search of its whole branch, even if it bears the name itself. The
    // search goes depth first, so among duplicates the first in tree order wins.
    if (!root.isVisible() || root.objectName() == name) {
        return root.isVisible() ? &root : nullptr;
    }
    for (QQuickItem* child : root.childItems()) {
        if (QQuickItem* found = FindUnder(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

KitTest::KitTest() {
    Use(RegisterUiFramework);
    Use(RegisterUiKit);
    GameWindow::PrepareProcess();
    _window = Make<GameWindow>(All());
    _window->resize(WindowSize);
    _window->show();
    QObject::connect(
        qmlEngine(Find("layer_scene")), &QQmlEngine::warnings,
        [](const QList<QQmlError>& errors) { ADD_FAILURE() << errors.first().toString().toStdString(); });
    Settle();
}

// Members are destroyed in reverse order of declaration, so the shown item goes before the window
// that holds its engine.
KitTest::~KitTest() = default;

void KitTest::Show(const QString& qml, const QString& imports) {
    QQuickItem* layer = Find("layer_scene");
    QQmlComponent component(qmlEngine(layer));
    // The piece is wrapped in an Item that owns `lines` and `log`, so both are in scope for the
    // piece and for scripts passed to Run.
    component.setData(
        imports.toUtf8() +
            "\nimport QtQuick; import QtQuick.Layouts; import Chess.Ui.Framework; import Chess.Ui.Kit\n"
            "Item { width: 1080; height: 1920; property var lines: []\n"
            "function log(line) { lines.push(line) }\n" +
            qml.toUtf8() + "\n}",
        {});
    _shown.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!_shown) {
        throw std::logic_error(component.errorString().toStdString());
    }
    _shown->setParentItem(layer);
    Shot({});
}

QVariant KitTest::Run(const QString& script) {
    QQmlExpression expression(qmlContext(_shown.get()), _shown.get(), script);
    const QVariant result = expression.evaluate();
    EXPECT_FALSE(expression.hasError()) << expression.error().toString().toStdString();
    Settle();
    return result;
}

QQuickItem* KitTest::Find(const QString& name) {
    return FindUnder(*_window->contentItem(), name);
}

QPoint KitTest::CentreOf(const QString& name) {
    // Drawing first lets the layout settle, so the centre is not read from an old position.
    Shot({});
    const QQuickItem* item = Find(name);
    if (!item) {
        throw std::logic_error("Nothing visible is called " + name.toStdString());
    }
    return item->mapToScene(item->boundingRect().center()).toPoint();
}

void KitTest::Tap(const QString& name) {
    QTest::mouseClick(_window.get(), Qt::LeftButton, {}, CentreOf(name));
    Settle();
}

void KitTest::Drag(const QString& name, QPoint by) {
    constexpr int Steps = 10;
    const QPoint start = CentreOf(name);
    QTest::mousePress(_window.get(), Qt::LeftButton, {}, start);
    for (int step = 1; step <= Steps; ++step) {
        // Multiplying before dividing keeps rounding from adding up. For a drag of 15, the tenth
        // step gives 150 / 10 = 15, while dividing first would round 1.5 to 2 and end at 20.
        QTest::mouseMove(_window.get(), start + by * step / Steps, Clock::FrameInterval.count());
        Play(Clock::FrameInterval);
    }
    QTest::mouseRelease(_window.get(), Qt::LeftButton, {}, start + by);
    Settle();
}

void KitTest::Play(Duration duration) {
    for (; duration > 0ms; duration -= Clock::FrameInterval) {
        Settle();
        // The last step may be shorter than a frame: if a frame took 16 ms, 40 ms would pass as
        // 16, 16 and 8.
        Advance(std::min(duration, Clock::FrameInterval));
    }
    Settle();
}

QImage KitTest::Shot(const QString& name) {
    // Wrapped texts take a second frame to find their places.
    constexpr int Frames = 2;
    QImage frame;
    for (int count = 0; count < Frames; ++count) {
        Settle();
        frame = _window->grabWindow();
    }
    if (const QString folder = qEnvironmentVariable("CHESS_SHOTS"); !folder.isEmpty() && !name.isEmpty()) {
        frame.save(folder + '/' + name + ".png");
    }
    return frame;
}

} // namespace Chess::Testing
