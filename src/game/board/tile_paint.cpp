/*
 * Maps the reason for marking a square to a marker image and the layer it is drawn on. A fixed
 * table holds the pairs, and GetTilePaint looks them up.
 */
#include "game/board/tile_paint.h"

#include "core/log/log.h"
#include "game/skins/board_art.h"

namespace Chess::Game {
namespace {

using enum ETilePaintType;
using enum TilePaint::Layer;

struct PaintEntry {
    TilePaint::Layer Layer;
    const char* Marker;
    // An entry that names one marker uses it for occupied squares too: CHECK gives "check" either
    // way, while MOVE_PATH gives "path" or "pathCapture".
    const char* OccupiedMarker = Marker;
};

const std::map<ETilePaintType, PaintEntry> Paints = {
    {OPPONENT_MOVE_START, {Highlights, "opponentMoveStart"}},
    {OPPONENT_MOVE_END, {Highlights, "opponentMoveEnd"}},
    {HINT_START, {Highlights, "hintStart"}},
    {HINT_MOVE_PATH, {Capture, "hintPath", "hintPathCapture"}},
    {MOVE_START, {Highlights, "start"}},
    {MOVE_PATH, {Capture, "path", "pathCapture"}},
    {AVAILABLE_MOVES, {Highlights, "availablePiece"}},
    {WRONG_SELECTION, {Highlights, "wrong"}},
    {CHECK, {Highlights, "check"}},
    {ANALYSIS_WRONG_MOVE_CURRENT_POSITION, {Highlights, "wrongMoveStart"}},
    {ANALYSIS_WRONG_MOVE_PATH, {Capture, "wrongMovePath"}},
    {ANALYSIS_WRONG_MOVE_CAPTURE, {Capture, "wrongMovePathCapture"}},
    {ANALYSIS_BEST_MOVE_CURRENT_POSITION, {Highlights, "hintStart"}},
    {ANALYSIS_BEST_MOVE_CAPTURE, {Capture, "hintPathCapture"}},
    {ANALYSIS_BEST_MOVE_PATH, {Highlights, "hintPath"}},
    {SQUARES_NOT_FOR_PLAYER_KING, {Highlights, "fireYellow"}},
    {SQUARES_NOT_FOR_ENEMY_KING, {Highlights, "fireRed"}},
};

} // namespace

TilePaint TilePaintProvider::GetTilePaint(ETilePaintType type, bool isOccupied) {
    // CLEAR has no entry in the table; the default paint has an empty image.
    if (type == CLEAR) {
        return {};
    }
    const auto entry = Paints.find(type);
    if (entry == Paints.end()) {
        Log::Error(Format("GetTilePaint({0}) => key is not present", static_cast<int>(type)),
                   "TilePaintProvider");
        // Falls back to the mark of an ordinary move. MOVE_PATH must stay in the table, or this
        // call would repeat itself without end.
        return GetTilePaint(MOVE_PATH, isOccupied);
    }
    const PaintEntry& paint = entry->second;
    return {paint.Layer, BoardArt::Marker(isOccupied ? paint.OccupiedMarker : paint.Marker)};
}

} // namespace Chess::Game
