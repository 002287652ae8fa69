/*
 * Picks the art for a board's overlays: an arrow's picture from its color, an icon from the
 * wording of an engine comment.
 */
#include "game/board/board_overlays.h"

#include "game/skins/board_art.h"

namespace Chess::Game {

QString BoardArrow::Picture() const {
    static constexpr std::array Names = {"red", "green", "orange", "yellow"};
    // The enum's value is the index, so the names must keep the order of ArrowColor.
    return From == NoTile || To == NoTile ? QString() : BoardArt::Arrow(Names.at(static_cast<int>(Color)));
}

QString GameAnalysisIconProvider::BestMoveIcon() {
    return "qrc:/art/icons/analysis_best_move.svg";
}

QString GameAnalysisIconProvider::ProvideErrorIcon(const QString& errorType) {
    const QString comment = errorType.trimmed();
    if (comment.startsWith("FAILED TO MATE")) {
        return "qrc:/art/icons/analysis_missed_mate.svg";
    }
    if (comment.startsWith("BLUNDERED MATE")) {
        return "qrc:/art/icons/analysis_mate_danger.svg";
    }
    // Text with neither prefix, empty text included, ends here.
    return "qrc:/art/icons/analysis_blunder.svg";
}

} // namespace Chess::Game
