/*
 * Checks the QML files in the application's resources against the C++ side. SetUp maps file names
 * to paths; one test compiles each file, the other compares the calls written in a view with the
 * methods of its view model.
 */
#include "journey_support/journey.h"
#include "ui/framework/view/view_catalog.h"

#include <QDirIterator>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>

namespace Chess::Testing {
namespace {

/// Covers the files and the buttons that no journey happens to reach.
struct QmlFiles : Journey {
    void SetUp() override {
        Start();
        for (QDirIterator file(":/qt/qml/Chess", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
             file.hasNext();) {
            const QFileInfo info = file.nextFileInfo();
            Paths.insert(info.baseName(), info.filePath());
        }
    }

    static QStringList ActionsCalledIn(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QStringList actions;
        // Not "other.viewModel", which is an inner view's.
        const QRegularExpression call(R"((?<![\w.])(?:root\.)?viewModel\.(\w+)\()");
        // Both viewModel.add( and root.viewModel.add( give "add"; a property read has no
        // parenthesis and is passed over.
        for (const auto& match : call.globalMatch(file.readAll())) {
            actions.append(match.captured(1));
        }
        return actions;
    }

    static QStringList ActionsOf(const QMetaObject& type) {
        QStringList actions;
        // Counting from 0 takes in inherited methods, signals and slots too.
        for (int i = 0; i < type.methodCount(); ++i) {
            actions.append(type.method(i).name());
        }
        return actions;
    }

    QMap<QString, QString> Paths;
};

TEST_F(QmlFiles, AllCompile) {
    for (const QString& path : Paths) {
        // The path begins with ":/", so the prefix makes a "qrc:/" URL; the running game's engine
        // supplies the imports.
        const QQmlComponent component(qmlEngine(&Item("HomeView")), QUrl("qrc" + path));
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
    }
}

TEST_F(QmlFiles, EveryRegisteredViewHasAFileAndCallsOnlyActionsThatExist) {
    const auto& catalog = Get<ViewCatalog>();
    for (const QString& view : catalog.Names()) {
        SCOPED_TRACE(view.toStdString());
        EXPECT_TRUE(Paths.contains(view));
        // A view without a view model needs only its file. Checking the path first also keeps
        // Paths[view] from inserting an empty entry.
        if (const auto& provide = catalog.Get(view).ProvideViewModel; provide && Paths.contains(view)) {
            const QStringList actions = ActionsOf(*provide()->metaObject());
            for (const QString& action : ActionsCalledIn(Paths[view])) {
                EXPECT_TRUE(actions.contains(action)) << action.toStdString() << " is not Q_INVOKABLE";
            }
        }
    }
}

} // namespace
} // namespace Chess::Testing
