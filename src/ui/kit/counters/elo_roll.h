#pragma once

#include "runtime/clock.h"

#include <QtQml/qqmlregistration.h>

namespace Chess {

/// The motion of the rating odometer from one value to another.
///
/// Each of the four columns is a strip of eleven entries, 0 to 9 and 0 again. A first rating (from 0) spins
/// the columns and settles them from the left; any other change waits for the gain badge, then rolls.
class EloRoll : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int from MEMBER _from NOTIFY changed)
    Q_PROPERTY(int to MEMBER _to NOTIFY changed)
    Q_PROPERTY(bool isFirstRating READ IsFirstRating NOTIFY changed)
    Q_PROPERTY(bool isUp READ IsUp NOTIFY changed)
    Q_PROPERTY(QString gainText READ GainText NOTIFY changed)
    /// Milliseconds until the last column has settled.
    Q_PROPERTY(int duration READ DurationInMilliseconds NOTIFY changed)
    Q_PROPERTY(int badgeDuration READ BadgeMilliseconds CONSTANT)

public:
    static constexpr int NumberOfColumns = 4;

    EloRoll() = default;
    EloRoll(int from, int to) : _from(from), _to(to) {}

    bool IsFirstRating() const { return _from == 0; }
    bool IsUp() const { return _to > _from; }
    QString GainText() const;
    int DurationInMilliseconds() const;
    int BadgeMilliseconds() const;

    /// The entry in a column's window at a moment of the roll; a fraction is on its way to the next.
    Q_INVOKABLE double entryAt(int column, double milliseconds) const;

signals:
    void changed();

private:
    struct Move {
        int From = 0;
        int To = 0;
        Duration Time;
        bool IsLast = false;
    };

    std::vector<Move> MovesOf(int column) const;

    int _from = 0;
    int _to = 0;
};

} // namespace Chess
