/*
 * Owns the players and finds them by whose turn it is or by colour. SetupPlayers seats them in an
 * unknown state, so the lookups by turn return null until UpdatePlayerTurn has run. The pointers
 * handed out are valid until the next SetupPlayers, which destroys the players.
 */
#include "game/model/players_component.h"

namespace Chess::Game {

void PlayersComponent::SetupPlayers(PlayerColor userColor) {
    // Seated anew each time: players added on top of earlier ones would leave no side ready to move.
    _players.clear();
    _players.push_back(std::make_unique<Player>(userColor, true));
    if (_opposition == Opposition::PlayerVsCpu) {
        _players.push_back(std::make_unique<Player>(Opposite(userColor), false));
    }
}

void PlayersComponent::UpdatePlayerTurn(PlayerColor playerTurnColor) {
    for (const auto& player : _players) {
        // A human who plays alone is set to Waiting when the other colour is to move, and then
        // there is no current player.
        player->SetState(player->Color == playerTurnColor ? PlayerState::Turn : PlayerState::Waiting);
    }
}

Player* PlayersComponent::GetOpponent(const Player& player) const {
    const auto opponent = std::ranges::find(_players, Opposite(player.Color), &Player::Color);
    return opponent == _players.end() ? nullptr : opponent->get();
}

void PlayersComponent::ClearCurrentPlayerLastMove() {
    if (Player* player = GetCurrentPlayer()) {
        player->ClearLastMove();
    }
}

void PlayersComponent::ClearOpponentLastMove() {
    if (Player* player = GetWaitingPlayer()) {
        player->ClearLastMove();
    }
}

void PlayersComponent::ClearCurrentPlayerBestMoveHint() {
    if (Player* player = GetCurrentPlayer()) {
        player->SetBestMove(std::nullopt);
    }
}

void PlayersComponent::ClearCheckFields() {
    for (const auto& player : _players) {
        player->InCheckFields.clear();
    }
}

Player* PlayersComponent::FindInState(PlayerState state) const {
    // The two players have opposite colours, so at most one of them has the turn.
    const auto player = std::ranges::find(_players, state, &Player::State);
    return player == _players.end() ? nullptr : player->get();
}

} // namespace Chess::Game
