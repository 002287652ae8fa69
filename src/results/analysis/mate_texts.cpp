/*
 * Joins a localized text that contains the count with a separately localized singular or plural
 * word.
 */
#include "results/analysis/mate_texts.h"

#include "core/texts/localization_manager.h"
#include "runtime/format.h"

namespace Chess::Results {

QString MovesToMateText(const LocalizationManager& texts, const QString& key, int moves) {
    return Format("{0} {1}", texts.Localize(key, moves),
                  texts.Localize(moves > 1 ? "checkmate_plural" : "checkmate_singular"));
}

QString MateAnnouncement(const LocalizationManager& texts, int moves) {
    // Zero and negative counts, such as the -1 of NoMate, give an empty text too.
    if (moves < 1 || moves > MaxMovesOfAnnouncedMate) {
        return {};
    }
    return MovesToMateText(texts, "checkmate_challenge_label", moves);
}

} // namespace Chess::Results
