#pragma once

#include "game/model/chess_game.h"

namespace Chess::Game {

/// A position in which the player is to mate.
struct Puzzle {
    QString Fen;
    PlayerColor Player = PlayerColor::White;
    int Moves = 1;
    /// Moves that have been played already.
    QString Len;
};

/// A mate puzzle. The engine defends, and a hint is the first move of a mate in the moves that are left.
class ChallengeGame final : public ChessGame {
public:
    ChallengeGame(Puzzle puzzle, GameServices& services) : ChessGame(services), _puzzle(std::move(puzzle)) {}

    void StartGame() override;
    /// Starts the puzzle again, whatever is under way.
    void ResetGame() override;
    /// Takes no more moves, with no result.
    void LockBoard();

    /// The moves that the player still has.
    int AvailableMoves() const { return _puzzle.Moves - PlyCount() / 2; }

protected:
    Task<MoveObject> HintSearch() override;

private:
    void Play(const QString& len);

    const Puzzle _puzzle;
};

} // namespace Chess::Game
