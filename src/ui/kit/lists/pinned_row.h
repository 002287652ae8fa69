#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Chess {

/// Decides where a ranking pins the copy of the player's own row.
class PinnedRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Place { Hidden, Top, Bottom };
    Q_ENUM(Place)

    /// For a row between two depths of the content; a negative `rowTop` means that the list has no such row.
    Q_INVOKABLE static Place place(double rowTop, double rowBottom, double scrolled, double viewHeight) {
        if (rowTop >= 0 && rowTop < scrolled) {
            return Top;
        }
        return rowTop < 0 || rowBottom > scrolled + viewHeight ? Bottom : Hidden;
    }
};

} // namespace Chess
