#pragma once

#include "engine/base/environment.h"
#include "engine/base/random.h"
#include "engine/search/mate_search.h"
#include "engine/search/search.h"
#include "engine/search/time_control.h"

#include <optional>
#include <vector>

namespace Engine {

/// One playing engine. For a position it decides whether the move comes from the book, the weak-move picker,
/// the mate search or the full search. It works on a copy of the board, and every answer is `NoMove` without
/// a legal move.
class Driver {
public:
    explicit Driver(const Environment& environment = {});

    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Forgets the last game's positions and changes the blur.
    void OnNewGame();

    /// Throws `std::out_of_range` for a level outside 0 to 11.
    void SetLevel(int level);
    /// Plies since the game's start position; each level leaves the book after a number of them.
    void SetDepthFromStart(int plies) { _maxBookDepth = plies; }

    Move GetBestMove(const Board& board, int level);
    /// A book move at any depth, otherwise a search that leaves nothing behind for the engine's own moves to
    /// use.
    Move GetHint(const Board& board, int hintLevel);
    /// Searches the position of `toolbox` for a mate in at most `mateDepth` moves.
    Move GetMateHint(int mateDepth, std::chrono::milliseconds maxTime);

    /// The score of the last full search, for the side that was to move.
    int GetSearchScore() const { return search.thisSearchScore; }
    /// Whether, while `isCommenting`, the last best move found that the player had gone badly wrong.
    bool IsHelpNeeded() const { return _isHelpNeeded; }

    void SetVerbose() { search.consolePrinter = _console.get(); }
    void SetQuiet() { search.consolePrinter = nullptr; }

    /// The side to move has mating material, and its opponent only pawns.
    static bool IsDecisiveAdvantage(const Board& board);

    Levels levels;
    EngineToolbox toolbox;
    Search search{toolbox};
    MateSearch mateEngine{toolbox};

    /// The last iteration of a full search.
    int maxDepth = MaxPly;
    /// An `Options::Personality`; any other value means the default one.
    int personalityCode = 0;
    /// Whether the engine judges the player's moves as it answers them.
    bool isCommenting = false;
    /// When set, the next best move takes its budget from these clocks.
    std::optional<TimeControl> timeControl;
    /// The reply that the engine expected, and the one it got; only shown in reports.
    Move expectedMove = NoMove;
    Move obtainedMove = NoMove;
    /// Gets the driver's and the levels' lines while `Glob::isReporting`.
    std::shared_ptr<IPrinter> logger = std::make_shared<DummyPrinter>();

private:
    Move GetWeakMove();
    Move GetSearchedMove();
    Move HintSearch(const Board& board, int hintLevel);
    void RecalculateHint();
    void CommentMove();
    void CommentOncePerPosition();

    std::shared_ptr<IPrinter> _console;
    Random _random;
    Random _gameKeys;
    int _maxBookDepth = 0;
    /// The level's nominal time for a move; it becomes the budget only when a time control's flag has fallen.
    std::chrono::milliseconds _moveTime{};
    bool _isHelpNeeded = false;
    /// Positions in which help has already been offered.
    std::vector<Key> _forbiddenComboHash;
};

} // namespace Engine
