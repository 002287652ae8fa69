#pragma once

#include "engine/facade/move_action.h"
#include "game/model/game_end_strings.h"
#include "game/model/game_services.h"
#include "runtime/clock.h"

namespace Chess::Game {

/// Turns the way a game ended into the texts of its result, and says when to show them.
class GameEndingLogic : public QObject {
    Q_OBJECT

public:
    explicit GameEndingLogic(GameServices& services) : _services(services) {}

    /// While set, an ending fills the texts but announces nothing: for a game that was already over.
    bool IsSilentEnding = false;

    /// Fills the `GameEndStrings` from one of the `Summaries`, then `DisplayMenu`.
    void End(const GameOverSummary& summary, Duration endGameDisplayDelay);
    static const GameOverSummary& DrawSummary(Engine::ActionType actionType);

    /// Announces after the delay, in real time; at once if a delayed announcement was asked for before.
    void ShowEndGameMenu(Duration delay);
    /// The same, unless the ending is silent.
    void DisplayMenu(Duration delay);
    void ResetDelayedEndGameShow() { _delayedEndGameShow.reset(); }

signals:
    void endGameEvent();

private:
    GameServices& _services;
    std::optional<Timer> _delayedEndGameShow;
};

} // namespace Chess::Game
