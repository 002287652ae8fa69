#pragma once

#include "game/model/player.h"

#include <memory>

namespace Chess::Game {

enum class Opposition {
    PlayerVsCpu,
    SinglePlayer,
};

/// The players of a game, and whose turn it is.
class PlayersComponent {
public:
    explicit PlayersComponent(Opposition opposition) : _opposition(opposition) {}

    /// Seats the human, and the engine if there is one.
    void SetupPlayers(PlayerColor userColor);
    bool IsReady() const { return !_players.empty(); }
    void UpdatePlayerTurn(PlayerColor playerTurnColor);

    /// Null before the first turn has been given.
    Player* GetCurrentPlayer() const { return FindInState(PlayerState::Turn); }
    Player* GetWaitingPlayer() const { return FindInState(PlayerState::Waiting); }
    /// Null when the human plays alone.
    Player* GetOpponent(const Player& player) const;

    void ClearCurrentPlayerLastMove();
    void ClearOpponentLastMove();
    void ClearCurrentPlayerBestMoveHint();
    void ClearCheckFields();

private:
    Player* FindInState(PlayerState state) const;

    const Opposition _opposition;
    std::vector<std::unique_ptr<Player>> _players;
};

} // namespace Chess::Game
