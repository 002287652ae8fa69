#pragma once

#include "engine/search/engine_toolbox.h"
#include "engine/search/main_line.h"

#include <optional>

namespace Engine {

/// The main search: iterative deepening over a selective alpha-beta, within the limits of the toolbox's
/// level.
class Search {
public:
    explicit Search(EngineToolbox& toolbox) : _toolbox(toolbox), _board(toolbox.board) {
        _captureSquare.fill(Square::None);
    }

    /// Searches the toolbox's position up to `maxDepth` plies, or until a limit is reached.
    void Iterate(int maxDepth);

    const MainLine& GetMainLine() const { return _mainLine; }

    /// The best move so far. A position without a legal move leaves it as the caller set it.
    Move engineMove = NoMove;
    /// The score of the deepest iteration that finished, and the same for the search before.
    int thisSearchScore = 0;
    int lastSearchScore = 0;

    /// Gets a line for each new best move while `Glob::isReporting`; may be null.
    IPrinter* consolePrinter = nullptr;
    /// Whether those lines take the UCI form.
    bool isUci = false;

private:
    struct InnerNode;
    struct Candidate;

    int Widen(int depth, int lastScore);
    int RootAlphaBeta(int depth, int alpha, int beta);
    int AlphaBeta(int depth, int ply, int alpha, int beta, bool wasNull, bool startsInCheck);

    std::optional<int> PruneNode(const InnerNode& node, bool wasNull);
    std::optional<int> TryNullMove(const Node& node, int eval);
    int SearchMoves(InnerNode& node);
    Candidate Classify(const InnerNode& node, Move move);
    bool IsPrunedUnmade(InnerNode& node, const Candidate& candidate);
    std::optional<int> SearchMadeMove(InnerNode& node, const Candidate& candidate);

    bool IsMoveSpecial(int ply, Move move, Move ttMove) const;
    void RecordReply(int ply, Move reply);
    void ChangeMainLine(int depth, Move move, int score);
    void Report(int depth, int score) const;

    EngineToolbox& _toolbox;
    const Board& _board;
    MainLine _mainLine;
    Move _currentRootMove = NoMove;
    /// By ply: where the move being searched captures or promotes, or `Square::None`.
    std::array<int, MaxPly + 1> _captureSquare{};
};

} // namespace Engine
