#pragma once

#include "engine/analysis/analysis_table.h"
#include "engine/base/chess_exception.h"
#include "engine/base/environment.h"
#include "engine/facade/move_action.h"
#include "engine/rules/move_object.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Driver;
class Toolbox;

/// The game's door to the engine.
///
/// A position is always given as the start position `fen` and the record `len` of the moves played since, and
/// is replayed for each call. A damaged record throws `ChessException`, a FEN without its two kings
/// `std::invalid_argument`. A facade serves one call at a time, on any thread; separate facades may work at
/// once.
class IFacade {
public:
    virtual ~IFacade() = default;

    /// Forgets the last game and answers as `SetPosition` does. `playerColor` decides who has won or lost a
    /// mate.
    virtual ActionList OnNewGame(std::string_view fen, std::string_view len, int playerColor) = 0;

    /// The actions of one move, or only `ACTION_ASK_FOR_PROMOTION` for a promotion without its letter. Throws
    /// for a move that the piece cannot make, but does not test the king's safety: offer only
    /// `GetAvailableMoves`.
    virtual ActionList PlayMove(std::string_view fen, std::string_view len, std::string_view moveString) = 0;

    /// The engine's move at a level from 0 to 11, within a second. This and both hints throw
    /// `std::runtime_error` when there is no legal move.
    virtual MoveObject GetBestMove(std::string_view fen, std::string_view len, int level) = 0;
    virtual MoveObject GetHint(std::string_view fen, std::string_view len, int level) = 0;
    /// The first move of a mate in at most `mateDepth` moves; without one, the best move found.
    virtual MoveObject GetMateHint(std::string_view fen, std::string_view len, int mateDepth,
                                   int maxTimeInMiliseconds) = 0;

    virtual std::optional<MoveObject> GetLastMoveAsObject(std::string_view fen, std::string_view len) = 0;
    /// Every legal move; a promotion is listed once, without a piece.
    virtual std::vector<MoveObject> GetAvailableMoves(std::string_view fen, std::string_view len) = 0;
    /// Of the position that the last call left; after `PlayMove`, that is the one after the move.
    virtual int GetSideToMove() const = 0;

    /// The actions that take back up to `numberOfUndos` plies.
    virtual ActionList Undo(std::string_view fen, std::string_view len, int numberOfUndos) = 0;

    /// In review mode no list updates the record or ends the game.
    virtual void SetInReviewMode(bool val) = 0;
    virtual bool IsInReviewMode() const = 0;

    /// The actions that show a position, followed by its result if the game is over.
    virtual ActionList SetPosition(std::string_view fen, std::string_view len, bool printDebug) = 0;

    /// Ten comma-separated ratings for levels 1 to 10; any other text restores the defaults.
    virtual void SetLevelStrength(std::string_view input) = 0;
    /// The same for their times in milliseconds. They are only stored: every level searches for at most a
    /// second.
    virtual void SetLevelTime(std::string_view input) = 0;
    /// Has no effect on play.
    virtual void SetHandcraftedLevels(bool val) = 0;

    /// Analyses a game from the standard start in one call; one entry for each ply.
    virtual std::vector<AnalysisInfo> AnalyseGame(int side, std::string_view movesString) = 0;

    /// Sets `Glob::isUsingExceptions`, for every facade.
    virtual void SetExceptions(bool val) = 0;
    /// Sends the search's report lines to the console.
    virtual void SetVerbose() = 0;

    /// The squares beside `side`'s king, its own pieces' left out, that the other side does not attack.
    virtual std::vector<int> GetSquaresForKing(std::string_view fen, std::string_view len, int side) = 0;
    /// Those that it does attack.
    virtual std::vector<int> GetSquaresNotForKing(std::string_view fen, std::string_view len, int side) = 0;

    /// Analysis ply by ply: init, then one step for each of its length, then finalize for one entry a ply.
    virtual void AnalysisInit(AnalysisTable& table, std::string_view moveString, int sideToAnalyse) = 0;
    virtual int AnalysisGetLength(const AnalysisTable& table) const = 0;
    virtual void AnalysisStep(AnalysisTable& table, int side) = 0;
    virtual std::vector<AnalysisInfo> AnalysisFinalize(const AnalysisTable& table) = 0;
};

class Facade final : public IFacade {
public:
    explicit Facade(const Environment& environment = {});
    ~Facade() override;

    ActionList OnNewGame(std::string_view fen, std::string_view len, int playerColor) override;
    ActionList PlayMove(std::string_view fen, std::string_view len, std::string_view moveString) override;
    MoveObject GetBestMove(std::string_view fen, std::string_view len, int level) override;
    MoveObject GetHint(std::string_view fen, std::string_view len, int level) override;
    MoveObject GetMateHint(std::string_view fen, std::string_view len, int mateDepth,
                           int maxTimeInMiliseconds) override;
    std::optional<MoveObject> GetLastMoveAsObject(std::string_view fen, std::string_view len) override;
    std::vector<MoveObject> GetAvailableMoves(std::string_view fen, std::string_view len) override;
    int GetSideToMove() const override;
    ActionList Undo(std::string_view fen, std::string_view len, int numberOfUndos) override;
    void SetInReviewMode(bool val) override { _isReviewMode = val; }
    bool IsInReviewMode() const override { return _isReviewMode; }
    ActionList SetPosition(std::string_view fen, std::string_view len, bool printDebug) override;
    void SetLevelStrength(std::string_view input) override;
    void SetLevelTime(std::string_view input) override;
    void SetHandcraftedLevels(bool val) override;
    std::vector<AnalysisInfo> AnalyseGame(int side, std::string_view movesString) override;
    void SetExceptions(bool val) override;
    void SetVerbose() override;
    std::vector<int> GetSquaresForKing(std::string_view fen, std::string_view len, int side) override;
    std::vector<int> GetSquaresNotForKing(std::string_view fen, std::string_view len, int side) override;
    void AnalysisInit(AnalysisTable& table, std::string_view moveString, int sideToAnalyse) override;
    int AnalysisGetLength(const AnalysisTable& table) const override;
    void AnalysisStep(AnalysisTable& table, int side) override;
    std::vector<AnalysisInfo> AnalysisFinalize(const AnalysisTable& table) override;

    /// The actions that show the working position, without its result.
    ActionList PositionToActionList() const;
    /// A text diagram of the working position.
    std::string BoardToString() const;
    static std::string GetLastMoveString(std::string_view len);

    /// The nodes that the last best move or hint searched.
    std::uint64_t GetNodesSearched() const;

private:
    void ReplayForSearch(std::string_view fen, std::string_view len);
    void ReportExpectedMove() const;

    std::shared_ptr<IPrinter> _console;
    std::unique_ptr<Driver> _playingEngine;
    std::unique_ptr<Toolbox> _toolbox;
    int _playerSide = 0;
    bool _isReviewMode = false;
    bool _isVerbose = false;
    /// Whether the next move list carries the hint-plus-undo marker. Only the facades of the same environment
    /// share it, so that another game's search can neither raise nor clear it.
    std::shared_ptr<std::atomic<bool>> _sendHintUndoCombo;
};

} // namespace Engine
