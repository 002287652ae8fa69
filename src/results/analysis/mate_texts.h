#pragma once

#include <QString>

namespace Chess {
class LocalizationManager;
}

namespace Chess::Results {

/// The longest mate that a review announces; a longer one goes unsaid.
inline constexpr int MaxMovesOfAnnouncedMate = 3;

/// The text of `key` with the count in place of {0}, then "move" or "moves": "Checkmate in 2 moves".
QString MovesToMateText(const LocalizationManager& texts, const QString& key, int moves);

/// "Mate in n moves" for a mate of one to three moves; else empty.
QString MateAnnouncement(const LocalizationManager& texts, int moves);

} // namespace Chess::Results
