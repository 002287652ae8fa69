/*
 * Describes each kind of ending as a constant of text keys, and holds the texts made from one.
 * GameEndingLogic::End localizes the four keys of a summary into GameEndStrings and copies its
 * label. Won, Drawn and Lost tie a label to its title, so that the two can't drift apart.
 */
#pragma once

#include <QString>

#include <limits>

namespace Chess::Game {

/// Which result a summary announces.
enum class LabelType { WIN, DRAW, LOSE, SURRENDER, NONE = std::numeric_limits<int>::max() };

/// The texts of the last ending, for the result popups. They hide a button whose text is empty.
struct GameEndStrings {
    QString TextTitle;
    QString TextReason;
    QString RedButtonText;
    QString GreenButtonText;
    // Keeps this value until an ending has filled the texts.
    LabelType Label = LabelType::NONE;
};

/// One kind of ending, as keys of texts.
struct GameOverSummary {
    // The summaries fill these members by position, and the keys share one type: a changed order
    // would still compile, but swap the texts.
    LabelType Label;
    const char* TitleKey;
    const char* DescriptionKey;
    const char* PositiveButtonTextKey = "game_over_play_again";
    const char* NegativeButtonTextKey = "game_over_menu";
};

namespace Summaries {

// The button keys are left out and so keep their defaults. The pointer is stored as it is, so the
// key must live as long as the summary, as a literal does.
constexpr GameOverSummary Won(const char* reasonKey) {
    return {LabelType::WIN, "game_over_win_title", reasonKey};
}
constexpr GameOverSummary Drawn(const char* reasonKey) {
    return {LabelType::DRAW, "game_over_draw_title", reasonKey};
}
constexpr GameOverSummary Lost(const char* reasonKey) {
    return {LabelType::LOSE, "game_over_lose_title", reasonKey};
}

constexpr GameOverSummary LoseGame = Lost("game_over_lost");
constexpr GameOverSummary WinGame = Won("game_over_won");
// Written out because Won takes no button key: the fourth value replaces "game_over_play_again",
// while the menu button keeps its default.
constexpr GameOverSummary WinGameNewDifficultyUnlocked = {LabelType::WIN, "game_over_win_title",
                                                          "game_over_level_unlocked", "game_over_next_level"};
constexpr GameOverSummary SurrenderedGameWin = Won("game_over_opponent_resigned");
constexpr GameOverSummary SurrenderedGameLost = Lost("game_over_resigned");
constexpr GameOverSummary MovesLimitReached = Drawn("game_over_move_limit");
constexpr GameOverSummary Draw50Moves = Drawn("game_over_fifty_moves");
constexpr GameOverSummary DrawRepetition = Drawn("game_over_repetition");
constexpr GameOverSummary DrawMaterial = Drawn("game_over_material");
constexpr GameOverSummary DrawDefault = Drawn("game_over_drawn");
constexpr GameOverSummary Stalemate = Drawn("game_over_stalemate");
constexpr GameOverSummary TurnTimeWin = Won("game_over_opponent_out_of_time");
constexpr GameOverSummary TurnTimeLost = Lost("game_over_out_of_time");
constexpr GameOverSummary AbandonSummary = Lost("game_over_abandoned");

} // namespace Summaries
} // namespace Chess::Game
