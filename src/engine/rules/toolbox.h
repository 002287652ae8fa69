#pragma once

#include "engine/rules/board.h"
#include "engine/rules/logic.h"

#include <string>
#include <string_view>

namespace Engine {

/// A working position: a board, with the means to replay a game on it and to try moves.
///
///     Toolbox game;
///     game.SetPosition(StartFen, "e2e4 e7e5");
///     if (Arbiter::IsMoveLegal(game.board, MoveDecoder::ParseMove(game.board, text))) {
///         game.ReplayMove(text);
///     }
class Toolbox {
public:
    /// Sets the board from `fen` and replays the record `len`, move texts separated by single blanks.
    void SetPosition(std::string_view fen, std::string_view len);

    /// Plays the game's next move. Throws `IllegalMoveException`, leaving the position before the move, when
    /// the piece cannot make it or, while `Glob::isUsingExceptions`, when it leaves its own king in check.
    void ReplayMove(std::string_view text);

    /// Plies replayed since the FEN.
    int GetDistanceFromStart() const { return _distanceFromGameStart; }
    /// The last move replayed, or `NoMove`.
    Move GetLastMove() const { return _lastMove; }

    // As in `Logic`, but a failure is a `ChessException` that tells the game and the line of play.

    void MakeMove(Move move, int ply) {
        Guard("MakeMove failure", ply, [&] { _logic.MakeMove(board, move, ply); });
        _line[ply] = move;
    }
    void MakeNullMove(int ply) {
        Guard("MakeNullMove failure", ply, [&] { _logic.MakeNullMove(board, ply); });
        _line[ply] = NoMove;
    }
    void UnmakeMove(Move move, int ply) {
        Guard("UnmakeMove failure", ply, [&] { _logic.UnmakeMove(board, move, ply); });
    }
    void UnmakeNullMove(int ply) {
        Guard("UnmakeNullMove failure", ply, [&] { _logic.UnmakeNullMove(board, ply); });
    }

    /// Makes a pseudo-legal move unless it leaves its own king in check; says whether it did.
    bool TryMakeMove(Move move, int ply) {
        MakeMove(move, ply);
        if (Logic::IsKingLeftInCheck(board)) {
            UnmakeMove(move, ply);
            return false;
        }
        return true;
    }

    bool IsInCheck() const { return Logic::IsInCheck(board); }

    Board board;

private:
    void Guard(const char* failureName, int ply, auto operation) {
        try {
            operation();
        } catch (const std::exception&) {
            ThrowFailure(failureName, ply);
        }
    }
    [[noreturn]] void ThrowFailure(const char* name, int ply) const;

    Logic _logic;
    /// The move made at each ply.
    std::array<Move, Logic::StackSize> _line{};
    std::string _rememberFen;
    std::string _rememberLen;
    int _distanceFromGameStart = 0;
    Move _lastMove = NoMove;
};

} // namespace Engine
