/*
 * Localizes the summary of an ending into the shared GameEndStrings, then announces it by
 * endGameEvent, at once or through a timer. A silent ending stops after the texts.
 */
#include "game/model/game_ending_logic.h"

#include "core/texts/localization_manager.h"

namespace Chess::Game {

void GameEndingLogic::End(const GameOverSummary& summary, Duration endGameDisplayDelay) {
    const LocalizationManager& texts = _services.Texts;
    // The texts are filled before the announcement, which may be raised inside DisplayMenu when
    // its listeners already need them.
    _services.EndStrings = {
        .TextTitle = texts.Localize(summary.TitleKey),
        .TextReason = texts.Localize(summary.DescriptionKey),
        .RedButtonText = texts.Localize(summary.NegativeButtonTextKey),
        .GreenButtonText = texts.Localize(summary.PositiveButtonTextKey),
        .Label = summary.Label,
    };
    DisplayMenu(endGameDisplayDelay);
}

const GameOverSummary& GameEndingLogic::DrawSummary(Engine::ActionType actionType) {
    using enum Engine::ActionType;
    switch (actionType) {
    case ACTION_DRAW_STALEMATE:
        return Summaries::Stalemate;
    case ACTION_DRAW_REPETITION:
        return Summaries::DrawRepetition;
    case ACTION_DRAW_50:
        return Summaries::Draw50Moves;
    case ACTION_DRAW_MATERIAL:
        return Summaries::DrawMaterial;
    case ACTION_SET_RESULT:
        // Only the result at the engine's move limit ends a game by itself, and it ends it drawn.
        return Summaries::MovesLimitReached;
    default:
        return Summaries::DrawDefault;
    }
}

void GameEndingLogic::ShowEndGameMenu(Duration delay) {
    // An engaged timer counts as asked for, even after it has fired. So a first call with 500ms
    // waits, while a second one drops the timer and announces at once, unless
    // ResetDelayedEndGameShow came between.
    if (delay > 0ms && !_delayedEndGameShow) {
        _delayedEndGameShow = _services.Time.After(delay, [this] { emit endGameEvent(); }, TimeBase::Real);
        return;
    }
    ResetDelayedEndGameShow();
    emit endGameEvent();
}

void GameEndingLogic::DisplayMenu(Duration delay) {
    if (!IsSilentEnding) {
        ShowEndGameMenu(delay);
    }
}

} // namespace Chess::Game
