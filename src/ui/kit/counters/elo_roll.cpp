/*
 * Computes where each digit column of the rating stands at any moment, without keeping a clock.
 * Each query rebuilds the column's list of moves from the two ratings and walks along it, so the
 * duration and the positions agree.
 */
#include "ui/kit/counters/elo_roll.h"

#include <QEasingCurve>

namespace Chess {
namespace {

constexpr int FirstDigitIndex = 0;
constexpr int LastDigitIndex = 10;
constexpr int NumberOfLoops = 4;
constexpr int LargestValue = 9999;
constexpr Duration DigitMoveDuration = 900ms;
constexpr Duration DigitOnboardMoveDuration = 200ms;
constexpr Duration EloBackgroundMoveDuration = 500ms;

// Column 0 is the thousands. For 1234 and column 1, two divisions leave 12, whose last digit is 2.
// Ratings outside 0 to 9999 show the nearest limit.
int DigitOf(int value, int column) {
    value = std::clamp(value, 0, LargestValue);
    for (int right = column + 1; right < EloRoll::NumberOfColumns; ++right) {
        value /= 10;
    }
    return value % 10;
}

} // namespace

QString EloRoll::GainText() const {
    // The sign is written for a gain too, as in "+15". Subtracting in 64 bits keeps distant
    // ratings from overflowing.
    return QString::asprintf("%+lld", qint64(_to) - _from);
}

int EloRoll::BadgeMilliseconds() const {
    return EloBackgroundMoveDuration.count();
}

// A first rating takes 16 spins of 200 ms and a last roll of 900 ms in the rightmost column, 4100
// ms in all.
int EloRoll::DurationInMilliseconds() const {
    Duration longest{};
    for (int column = 0; column < NumberOfColumns; ++column) {
        Duration total{};
        for (const Move& move : MovesOf(column)) {
            total += move.Time;
        }
        longest = std::max(longest, total);
    }
    return static_cast<int>(longest.count());
}

double EloRoll::entryAt(int column, double milliseconds) const {
    for (const Move& move : MovesOf(column)) {
        const auto length = static_cast<double>(move.Time.count());
        if (milliseconds < length) {
            const QEasingCurve ease(move.IsLast ? QEasingCurve::OutCubic : QEasingCurve::Linear);
            return std::lerp(move.From, move.To, ease.valueForProgress(milliseconds / length));
        }
        // What remains is the time within the next move.
        milliseconds -= length;
    }
    return DigitOf(_to, column);
}

std::vector<EloRoll::Move> EloRoll::MovesOf(int column) const {
    int entry = DigitOf(_from, column);
    const int target = DigitOf(_to, column);
    std::vector<Move> moves;
    if (IsFirstRating()) {
        // Column 0 spins 4 times and column 3 spins 16 times, which makes the left columns settle
        // first.
        moves.assign(NumberOfLoops * (column + 1),
                     {FirstDigitIndex, LastDigitIndex, DigitOnboardMoveDuration});
        // The last spin leaves the column at the end of its strip, and it rolls back from there.
        entry = LastDigitIndex;
    } else {
        // A move from an entry to itself holds the column still while the badge comes in.
        moves.push_back({entry, entry, EloBackgroundMoveDuration});
        // A digit that must pass zero goes to the end of the strip and continues from the other
        // end, which shows the same 0. From 1195 to 1203 the units roll 5 to 10, then 0 to 3.
        if (IsUp() ? target < entry : target > entry) {
            moves.push_back({entry, IsUp() ? LastDigitIndex : FirstDigitIndex, DigitMoveDuration});
            entry = IsUp() ? FirstDigitIndex : LastDigitIndex;
        }
    }
    moves.push_back({entry, target, DigitMoveDuration, true});
    return moves;
}

} // namespace Chess
