#pragma once

// What a player can see and touch of a tree of items.

#include <QQuickItem>

namespace Chess::Driving {

/// The visible items at a path of object names, such as "ShopView/buyButton", from the front to the back.
/// Each name may lie any depth below the one before it.
QList<QQuickItem*> FindShown(QQuickItem& root, const QString& path);

/// Every visible item that has a name, from the back to the front.
QList<QQuickItem*> NamedItems(const QQuickItem& root);

/// The item's own text, or else the texts inside it joined by " | ".
QString TextOf(const QQuickItem& item);

QPoint CentreOf(const QQuickItem& item);

/// Whether the item's centre is in the window, and not clipped away.
bool IsInView(const QQuickItem& item);

/// Whether the item, or one inside it, reacts to a press.
bool TakesPresses(const QQuickItem& item);

/// Why a press on the item's centre wouldn't reach it; empty if it would.
QString ObstacleTo(const QQuickItem& item);

} // namespace Chess::Driving
