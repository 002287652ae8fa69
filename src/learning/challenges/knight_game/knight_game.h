#pragma once

#include "engine/facade/multi_board.h"
#include "game/model/chess_game.h"
#include "learning/challenges/progress/levels.h"

namespace Chess::Learning {

class ChallengeLevelsSO;
struct LevelProgress;

enum class GoldAmount { GOLD_NONE, GOLD_SMALL, GOLD_MEDIUM, GOLD_BIG };

GoldAmount RewardToGoldAmount(int gold);

/// A lone knight on the fields of the current level. Cleared fields are free; any other asks for its puzzle,
/// and the knight stays there only if that is won.
class KnightGame final : public Game::ChessGame {
public:
    /// Asked when the knight has landed on an uncleared field. On false it jumps back.
    using ChallengeStarter = std::function<bool(const QString& challengeId, int start, int target)>;

    static constexpr Duration RevertDelay = 200ms;

    /// Throws without a current level, and for a board that isn't 4 to 10 fields wide.
    KnightGame(ChallengeLevelsSO& levels, ChallengeStarter startChallenge, Game::GameServices& services);

    /// Builds the board, and settles the puzzle from which the player returns.
    void StartGame() override;

    /// The knight's field, then those within its reach that show gold or a shoe.
    std::vector<int> TutorialAreaPositions() const;

    void PlayMove(const Game::MoveObject& move) override;
    void EndPieceMovement(Game::ChessPiece& piece, int targetTileIndex) override;
    void UpdateCurrentPlayerMoves() override;
    void UpdateBoardScheme() override;

private:
    PlayerColor GetSideToMove() const override { return KnightColor; }
    void OnPlayerTurn(Game::Player& player) override;

    static constexpr PlayerColor KnightColor = PlayerColor::Black;

    LevelProgress& Progress() const;
    int InitialPosition() const;
    Game::BoardLayout Layout() const { return {.Size = _engine.GetWidth(), .IsMap = true}; }
    void BuildBoard();
    GoldAmount GoldOn(int field) const;
    bool ShowsSomething(int field) const { return !Board().FieldPictures()[field].isEmpty(); }
    bool IsFree(int field) const;
    void JumpBack(int field);

    ChallengeLevelsSO& _levels;
    const ChallengeStarter _startChallenge;
    const Level _level;
    const Engine::MultiBoard _engine;
    /// Where the knight last landed.
    int _knightField = 0;
    bool _isJumpingBack = false;
    Timer _revert;
};

} // namespace Chess::Learning
