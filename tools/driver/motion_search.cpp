/*
 * Walks a tree of objects depth first and gives a line of text for each one that keeps frames
 * coming. Kinds are told by class name and states read as named properties, so no private Qt
 * header is needed. The walk follows QObject children and visual children alike, since neither
 * alone reaches everything.
 */
#include "driver/motion_search.h"

#include <QQmlContext>

namespace Chess::Driving {
namespace {

// A property that the object lacks reads as an invalid QVariant, hence as false.
bool IsRunning(const QObject& object) {
    const auto is = [&](const char* property) { return object.property(property).toBool(); };
    if (object.inherits("QQuickAbstractAnimation")) {
        return is("running") && !is("paused");
    }
    // A timer that fires once stops by itself, so only a repeating one counts.
    if (object.inherits("QQmlTimer")) {
        return is("running") && is("repeat");
    }
    if (object.inherits("QQuickAnimatedImage")) {
        return is("playing") && !is("paused") && is("visible");
    }
    if (object.inherits("QQuickParticleSystem")) {
        return is("running") && !is("paused") && is("visible");
    }
    return false;
}

QString Place(const QObject& object) {
    QString named;
    // Starts at the object itself; if nothing up the chain has a name, `named` stays empty.
    for (const QObject* outer = &object; outer && named.isEmpty(); outer = outer->parent()) {
        named = outer->objectName();
    }
    const QQmlContext* context = qmlContext(&object);
    const QString file = context ? context->baseUrl().fileName() : QString();
    return QString("%1 in %2 near %3").arg(object.metaObject()->className(), file, named);
}

/// The objects that a QML file made, and the items laid inside it by code, such as a list's rows.
QList<QObject*> Inner(QObject& object) {
    QList<QObject*> inner = object.children();
    if (const auto* item = qobject_cast<QQuickItem*>(&object)) {
        for (QQuickItem* child : item->childItems()) {
            // The others are among children() already and would be searched twice.
            if (child->parent() != &object) {
                inner.append(child);
            }
        }
    }
    return inner;
}

void Search(QObject& object, QStringList& found) {
    if (IsRunning(object)) {
        found.append(Place(object));
        return; // the animations inside one are its own
    }
    for (QObject* child : Inner(object)) {
        Search(*child, found);
    }
}

} // namespace

QStringList RunningMotions(QObject& root) {
    QStringList found;
    Search(root, found);
    return found;
}

} // namespace Chess::Driving
