#pragma once

#include "core/player/player_types.h"
#include "engine/facade/move_action.h"

#include <deque>

namespace Chess::Game {

class ChessGame;

using Engine::ActionList;
using Engine::ActionType;
using Engine::MoveAction;

/// Plays the engine's answers on a game, one action at a time. A flight holds the queue until the piece
/// lands, and a proposed draw until the player answers.
class EngineActionsHandler {
public:
    EngineActionsHandler(ChessGame& game, bool isLogged) : _game(game), _isLogged(isLogged) {}

    OptionalDrawHandling RepetitionDrawHandling = OptionalDrawHandling::Ignore;
    OptionalDrawHandling FiftyMoveDrawHandling = OptionalDrawHandling::Ignore;

    /// Queues an answer behind whatever waits, and handles as much as nothing holds up.
    void Play(const ActionList& actions);
    /// Goes on after the flight or the proposal that held the queue.
    void Resume();
    /// Drops whatever waits.
    void Clear();
    /// Nothing waits, runs or holds.
    bool IsIdle() const { return _bufferedActions.empty() && !_isHeld && !_isRunning; }

private:
    void Process();
    void Handle(const MoveAction& action);
    void HandleMove(int from, int to);
    void HandleDrawClaim(ActionType type, OptionalDrawHandling handling);
    void HandleCheck(const MoveAction& action);
    void ResetOffset() { _offsetIndexes = {1, 1}; }

    ChessGame& _game;
    const bool _isLogged;
    std::deque<MoveAction> _bufferedActions;
    std::optional<std::pair<int, int>> _lastMove;
    /// For each colour, the delay index of the last piece placed.
    std::array<int, 2> _offsetIndexes = {1, 1};
    bool _isHeld = false;
    bool _isRunning = false;
};

/// Reorders a new game's list so that the pieces appear by turns from the two camps, after the first turn
/// is given and before any result.
ActionList ToAnimatedActionList(const ActionList& actions);

} // namespace Chess::Game
