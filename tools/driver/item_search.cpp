/*
 * Finds items in the scene's tree by name, reads their texts, and works out whether a press at an
 * item's centre would reach it. The searches skip whatever is hidden along with all it holds. The
 * check for obstacles follows a press from the window's root down, front to back, and compares the
 * receiver with the item that was meant. Nothing is kept between calls, so results hold only until
 * the scene changes.
 */
#include "driver/item_search.h"

#include "ui/framework/view/view.h"

#include <QQuickWindow>

namespace Chess::Driving {
namespace {

constexpr qreal FaintestOpacity = 0.01;

bool IsShown(const QQuickItem& item) {
    // This is the item's own opacity; a faded parent hides its children because the searches don't
    // go below it.
    return item.isVisible() && item.opacity() > FaintestOpacity;
}

bool IsPressable(const QQuickItem& item) {
    // A text accepts buttons only for the sake of its links.
    return item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText");
}

bool Contains(const QQuickItem& item, QPointF scenePoint) {
    return item.contains(item.mapFromScene(scenePoint));
}

const QQuickItem* ReceiverAt(const QQuickItem& item, QPointF scenePoint) {
    // Children may reach outside a parent that doesn't clip, so only a clipping item is ruled out
    // by its bounds.
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !Contains(item, scenePoint))) {
        return nullptr;
    }
    const auto children = ChildrenBackToFront(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const QQuickItem* receiver = ReceiverAt(**child, scenePoint)) {
            return receiver;
        }
    }
    // A MouseArea has an `enabled` property of its own, which `isEnabled` doesn't tell about.
    const bool isListening = !item.inherits("QQuickMouseArea") || item.property("enabled").toBool();
    return IsPressable(item) && isListening && Contains(item, scenePoint) ? &item : nullptr;
}

QString NearestName(const QQuickItem* item) {
    while (item && item->objectName().isEmpty()) {
        item = item->parentItem();
    }
    return item ? item->objectName() : "an unnamed item";
}

/// `next` is the first of the names still to be met on the way down.
void CollectMatches(QQuickItem& item, const QStringList& names, qsizetype next, QList<QQuickItem*>& found) {
    if (!IsShown(item)) {
        return;
    }
    if (item.objectName() == names[next]) {
        // For "ShopView/buyButton", meeting "ShopView" moves `next` to 1 for all that lies below
        // it, at any depth. Siblings still look for "ShopView", as `next` is passed by value.
        if (next == names.size() - 1) {
            // Prepending to a walk from back to front puts the foremost match first, and a nested
            // match before its parent.
            found.prepend(&item);
        } else {
            ++next;
        }
    }
    const QList<QQuickItem*> children = ChildrenBackToFront(item);
    for (QQuickItem* child : children) {
        CollectMatches(*child, names, next, found);
    }
}

} // namespace

QList<QQuickItem*> FindShown(QQuickItem& root, const QString& path) {
    QList<QQuickItem*> found;
    CollectMatches(root, path.split('/'), 0, found);
    return found;
}

QList<QQuickItem*> NamedItems(const QQuickItem& root) {
    QList<QQuickItem*> items;
    const QList<QQuickItem*> children = ChildrenBackToFront(root);
    for (QQuickItem* child : children) {
        if (IsShown(*child)) {
            if (!child->objectName().isEmpty()) {
                items.append(child);
            }
            items.append(NamedItems(*child));
        }
    }
    return items;
}

QString TextOf(const QQuickItem& item) {
    if (const QString own = item.property("text").toString(); !own.isEmpty()) {
        return own;
    }
    QStringList texts;
    for (const QQuickItem* child : item.childItems()) {
        texts.append(IsShown(*child) ? TextOf(*child) : QString());
    }
    // Hidden and textless children left empty strings, which would show up as stray separators.
    texts.removeAll(QString());
    return texts.join(" | ");
}

QPoint CentreOf(const QQuickItem& item) {
    return item.mapToScene(QPointF(item.width(), item.height()) / 2).toPoint();
}

// Only the centre counts, as that is where a press goes: an item that is half cut off can still be
// in view.
bool IsInView(const QQuickItem& item) {
    const QPoint centre = CentreOf(item);
    for (const QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
        if (outer->clip() && !Contains(*outer, centre)) {
            return false;
        }
    }
    return QRect({}, item.window()->size()).contains(centre);
}

bool TakesPresses(const QQuickItem& item) {
    return IsPressable(item) || std::ranges::any_of(item.childItems(), [](const QQuickItem* child) {
               return TakesPresses(*child);
           });
}

QString ObstacleTo(const QQuickItem& item) {
    if (!item.isEnabled() || !item.property("enabled").toBool()) {
        return "is disabled";
    }
    // A busy button shows a spinner, and its own blocker takes the press.
    if (item.property("busy").toBool()) {
        return "is busy";
    }
    if (!IsInView(item)) {
        return "is out of view";
    }
    const QQuickItem* receiver = ReceiverAt(*item.window()->contentItem(), CentreOf(item));
    if (!receiver) {
        return "takes no taps";
    }
    // A passive item, such as a board's square, is served by an area around or beside it.
    const QQuickItem* around = receiver->parentItem();
    // With one mouse area beside the squares of a board, the area's parent also holds the square,
    // so the press is meant for it. An item that takes presses itself doesn't qualify, or a
    // blocker next to a button would pass as serving it.
    const bool isServed = !TakesPresses(item) && around && around->isAncestorOf(&item);
    return receiver == &item || item.isAncestorOf(receiver) || isServed
               ? QString()
               : "is covered by " + NearestName(receiver);
}

} // namespace Chess::Driving
