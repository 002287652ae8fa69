#pragma once

#include "engine/base/printer.h"
#include "engine/rules/move_object.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The verdict on one ply.
struct AnalysisInfo {
    /// Empty, " ERROR {change}  {before} {after}", " FAILED TO MATE IN {moves}" or " BLUNDERED MATE IN
    /// {moves}".
    std::string commentString{};
    /// The move that was played.
    MoveObject gameMoveObject{};
    /// The move that the engine prefers.
    MoveObject commentMoveObject{};
    int preMoveScore = 0;
    int postMoveScore = 0;

    void Print(IPrinter& printer) const;
    bool operator==(const AnalysisInfo&) const = default;
};

/// The state of one analysis of a game from the standard start position. The caller owns it.
struct AnalysisTable {
    /// As `sideToAnalyse`: judges both colours, and keeps each score as the side then to move sees it.
    static constexpr int BothSides = 2;

    /// What the searches found for one ply. Scores are centipawns as `sideToAnalyse` sees them; 0 for a book
    /// move.
    struct Ply {
        int sideToMove = 0;
        int preMoveScore = 0;
        int postMoveScore = 0;
        Move gameMove = NoMove;
        Move engineMove = NoMove;
    };

    AnalysisTable() = default;
    AnalysisTable(std::string_view record, int side);

    int GetMoveCount() const { return static_cast<int>(moves.size()); }

    /// The score after ply `n` for the evaluation bar, within -500 to 500. Throws `std::out_of_range` for no
    /// such ply.
    int GetValueAfterMove(int n) const;

    /// The colour whose moves are judged.
    int sideToAnalyse = 0;
    std::string gameRecord;
    /// The record split at its blanks; an empty record has one empty entry.
    std::vector<std::string> moves;
    /// One for each of `moves`.
    std::vector<Ply> plies;
    /// The ply that the next step analyses.
    int lastVisited = 0;
};

} // namespace Engine
