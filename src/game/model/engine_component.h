#pragma once

#include "game/model/engine_levels.h"
#include "game/model/engine_worker.h"
#include "game/model/game_services.h"
#include "game/model/player.h"
#include "runtime/clock.h"

namespace Chess::Game {

/// A game's only way to the engine. A position is its start `fen` and the record `len` of the moves since.
///
/// Questions of the rules are answered at once by one facade; searches run on a second one, on its worker.
/// So a resignation or a review never waits for a search, nor disturbs it.
class EngineComponent {
public:
    static constexpr Duration HintMaxSearchTime = 2000ms;

    explicit EngineComponent(GameServices& services);
    ~EngineComponent();

    Engine::ActionList NewGame(const QString& fen, const QString& len, PlayerColor playerColor);
    Engine::ActionList PlayMove(const QString& fen, const QString& len, const QString& move);
    Engine::ActionList Undo(const QString& fen, const QString& len, int numberOfUndo);
    Engine::ActionList SetPosition(const QString& fen, const QString& len, bool printDebug = false);
    /// Of the position that the last of these calls left.
    PlayerColor GetSideToMove() const { return ColorOf(_rules.GetSideToMove()); }
    std::vector<MoveObject> GetAvailableMoves(const QString& fen, const QString& len);
    std::optional<MoveObject> GetLastMove(const QString& fen, const QString& len);
    std::vector<int> GetSquaresForKing(const QString& fen, const QString& len, PlayerColor side);
    std::vector<int> GetSquaresNotForKing(const QString& fen, const QString& len, PlayerColor side);

    /// In review no answer changes the record or ends the game.
    bool IsInReviewMode() const { return _rules.IsInReviewMode(); }
    void SetInReviewMode(bool isInReview);

    Task<MoveObject> GetBestCpuMoveAsync(const QString& fen, const QString& len, int cpuLevel);
    Task<MoveObject> GetHintAsync(const QString& fen, const QString& len, int hintLevel);
    Task<MoveObject> GetMateAsync(const QString& fen, const QString& len, int maxNumberOfSteps);
    Task<std::vector<Engine::AnalysisInfo>> AnalyseGameAsync(PlayerColor side, const QString& movesString);

    /// Analysis ply by ply: init, one step for each of its length, then finalize. A step searches, so it
    /// works on a copy of the table and gives that back.
    Engine::AnalysisTable AnalysisInit(const QString& movesString, PlayerColor side);
    int AnalysisGetLength(const Engine::AnalysisTable& table) const {
        return _rules.AnalysisGetLength(table);
    }
    Task<Engine::AnalysisTable> AnalysisStep(Engine::AnalysisTable table, PlayerColor side);
    std::vector<Engine::AnalysisInfo> AnalysisFinalize(const Engine::AnalysisTable& table) {
        return _rules.AnalysisFinalize(table);
    }

    /// `index` is the level minus one.
    void DecreaseLevelStrength(int index) { SendLevels(_services.Levels.DecreaseLevelStrength(index)); }
    void ResetLevels() { SendLevels(_services.Levels.ResetLevels()); }

private:
    EngineComponent(GameServices& services, const Engine::Environment& environment);

    void SendLevels(const EngineLevels::Tables& tables);

    GameServices& _services;
    Engine::Facade _rules;
    EngineWorker _searches;
};

} // namespace Chess::Game
