#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What an action asks of the game, and the fields of `MoveAction` that it carries.
enum class ActionType {
    ACTION_CLEARALL,
    ACTION_ADD,    ///< color, piece, square
    ACTION_MOVE,   ///< square (from), secondSquare (to)
    ACTION_REMOVE, ///< square
    ACTION_CHANGE, ///< color, piece (the pawn), square, secondPiece (what it becomes)
    ACTION_SWITCH_SIDE,
    ACTION_SET_SIDE,          ///< color
    ACTION_ASK_FOR_PROMOTION, ///< square (from), secondSquare (to)
    ACTION_GAME_LOST,         ///< square (the mated king), secondSquare (the first checker)
    ACTION_UPDATE_LEN,        ///< history (one move text, to append to the record)
    ACTION_GAME_WON,          ///< as ACTION_GAME_LOST
    ACTION_DRAW_STALEMATE,
    ACTION_DRAW_REPETITION,
    ACTION_DRAW_50,
    ACTION_DRAW_MATERIAL,
    ACTION_CHECK,   ///< square (the king), secondSquare and, in a double check, thirdSquare (the checkers)
    ACTION_SET_LEN, ///< history (the whole record)
    ACTION_END_UNDO,
    ACTION_SET_RESULT, ///< resultType, and after a mate color (always the one opposite the player's)
    ACTION_HINT_UNDO_COMBO,
    ACTION_SEND_OLD_VALUE, ///< previousSearchScore; the facade never sends it
    ACTION_SPECIAL,        ///< special
    ACTION_HIGHLIGHT,      ///< the facade never sends it
    ACTION_NONE,           ///< stands in for a result action in review mode
};

enum class ResultType {
    WIN_CHECKMATE = 1,
    WIN_SURRENDER = 2,
    WIN_TIME = 3,
    WIN_VIOLATION = 50,
    WIN_ADJUDICATION = 51,
    DRAW_STALEMATE = 101,
    DRAW_INSUFFICIENT = 102,
    DRAW_FIFTY = 103,
    DRAW_TRIPLE = 104,
    DRAW_AGREEMENT = 105,
    NOSCORE_TECHNICAL_ISSUE = 201,
    /// The record is as long as it can be. No other action announces this result: the game must end as a draw
    /// on it.
    NOSCORE_TECHNICAL_LIMIT = 202,
};

enum class SpecialMoveType { NO_SPECIAL_MOVE, EN_PASSANT };

std::string_view ActionName(ActionType type);

/// One step of board animation or of game flow.
struct MoveAction {
    ActionType actionType = ActionType::ACTION_NONE;
    std::optional<int> color{};
    std::optional<int> piece{};
    std::optional<int> secondPiece{};
    std::optional<int> square{};
    std::optional<int> secondSquare{};
    std::optional<int> thirdSquare{};
    std::optional<ResultType> resultType{};
    std::optional<int> previousSearchScore{};
    std::string history{};
    std::optional<SpecialMoveType> special{};

    ActionType GetActionType() const { return actionType; }

    // These five throw `std::bad_optional_access` when the action doesn't carry the field.
    int GetColor() const { return color.value(); }
    int GetPiece() const { return piece.value(); }
    int GetSecondPiece() const { return secondPiece.value(); }
    int GetFirstSquare() const { return square.value(); }
    int GetSecondSquare() const { return secondSquare.value(); }

    int GetThirdSquare() const { return thirdSquare.value_or(-1); }
    const std::string& GetGameHistory() const { return history; }
    SpecialMoveType GetSpecialMoveType() const { return special.value_or(SpecialMoveType::NO_SPECIAL_MOVE); }

    /// One line for logs.
    std::string ToString() const;

    bool operator==(const MoveAction&) const = default;
};

/// Actions to carry out one at a time, in order.
using ActionList = std::vector<MoveAction>;

} // namespace Engine
