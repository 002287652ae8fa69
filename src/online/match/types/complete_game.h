/*
 * Describes a finished game as a plain value: the starting position, the moves, the result with
 * its cause, and the player's colour. The questions it answers are worked out from these fields on
 * each call, so changing a field needs no further update.
 */
#pragma once

#include "online/match/types/piece.h"

#include <QString>

namespace Chess::Online {

/// How a game ended. The numbers are the protocol's.
struct CompleteGame {
    // The values come from the order, 0 to 3, so a name inserted before the end would renumber
    // those after it.
    enum class ResultType { WhiteWin, BlackWin, Draw, NoResult };
    enum class ResultGenesisType {
        Reserved = 0,
        Checkmate = 1,
        Surrender = 2,
        LossOnTime = 3,
        NoPawnsOrMoves = 4,
        OpponentConnectivityErrors = 49,
        RulesViolation = 50,
        Adjudication = 51,
        Stalemate = 101,
        InsufficientMaterial = 102,
        FiftyMovesRule = 103,
        TripleRepetition = 104,
        DrawByAgreement = 105,
        ConsecutiveQueenMoves = 106,
        TechnicalIssue = 201,
        TechnicalMovesLimitReached = 202,
        Abandoned = 204,
    };

    static constexpr int MinGameLengthForAnalysis = 3;

    /// The start position, and the moves played from it.
    QString Fen;
    QString Len;
    ResultType Result = ResultType::NoResult;
    ResultGenesisType ResultGenesis = ResultGenesisType::Reserved;
    /// The player's own colour.
    Color PlayerColor = Color::White;

    // Counts spaces, so moves must be separated by exactly one. "a b c" has two spaces and gives
    // 3, which is enough; an empty text gives 1.
    bool CanGameBeAnalyzed() const { return Len.count(' ') + 1 >= MinGameLengthForAnalysis; }
    bool IsWin() const {
        return Result == (PlayerColor == Color::White ? ResultType::WhiteWin : ResultType::BlackWin);
    }
    bool IsDraw() const { return Result == ResultType::Draw; }
    bool IsNoResult() const { return Result == ResultType::NoResult; }
    bool IsAbandoned() const { return ResultGenesis == ResultGenesisType::Abandoned; }

    bool operator==(const CompleteGame&) const = default;
};

} // namespace Chess::Online
