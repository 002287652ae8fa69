/*
 * Writes an action as one line of log text: its name, then a label and a readable value for those
 * of its colour, piece and square fields that are set.
 */
#include "engine/facade/move_action.h"

#include "engine/rules/piece.h"
#include "engine/rules/square.h"

#include <array>

namespace Engine {

// The enum value is the index, so the names must follow the order of `ActionType`: `ACTION_CHECK`
// is 15 and finds the sixteenth name. A new enumerator needs its name at the same place and a
// larger array; a value past the end makes `at` throw `std::out_of_range`.
std::string_view ActionName(ActionType type) {
    static constexpr std::array<std::string_view, 24> Names = {
        "ACTION_CLEARALL",        "ACTION_ADD",         "ACTION_MOVE",          "ACTION_REMOVE",
        "ACTION_CHANGE",          "ACTION_SWITCH_SIDE", "ACTION_SET_SIDE",      "ACTION_ASK_FOR_PROMOTION",
        "ACTION_GAME_LOST",       "ACTION_UPDATE_LEN",  "ACTION_GAME_WON",      "ACTION_DRAW_STALEMATE",
        "ACTION_DRAW_REPETITION", "ACTION_DRAW_50",     "ACTION_DRAW_MATERIAL", "ACTION_CHECK",
        "ACTION_SET_LEN",         "ACTION_END_UNDO",    "ACTION_SET_RESULT",    "ACTION_HINT_UNDO_COMBO",
        "ACTION_SEND_OLD_VALUE",  "ACTION_SPECIAL",     "ACTION_HIGHLIGHT",     "ACTION_NONE",
    };
    return Names.at(static_cast<std::size_t>(type));
}

std::string MoveAction::ToString() const {
    std::string text = std::string(ActionName(actionType)) + ' ';
    // Skips an unset field, label included. The result, score, history and special fields are not
    // printed.
    const auto describe = [&text](std::string_view label, std::optional<int> field, auto nameOf) {
        if (field) {
            text.append(label).append(nameOf(*field)) += ' ';
        }
    };
    describe("color ", color, Color::NameColor);
    describe("first piece: ", piece, Piece::NamePiece);
    describe("second piece: ", secondPiece, Piece::NamePiece);
    describe("firstSquare: ", square, Square::ToString);
    describe("secondSquare: ", secondSquare, Square::ToString);
    describe("thirdSquare: ", thirdSquare, Square::ToString);
    return text;
}

} // namespace Engine
