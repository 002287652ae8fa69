#pragma once

#include "learning/book/pages/practice_script.h"
#include "online/match/types/move.h"

namespace Chess::Learning {

/// A lesson's moves as the steps that show them. Fields are those of `OpeningBoardFieldMapper`.
class PracticeBoardState {
public:
    using Step = Online::Move::Step;
    using Position = std::vector<Online::Piece::Location>;

    /// The move index of the position before the first move.
    static constexpr int ZeroStep = -1;

    /// None, with the reason logged, for a practice without moves or one that can't be played on its
    /// position.
    static std::optional<PracticeBoardState> Of(const OpeningPractice& practice);

    const Position& StartPosition() const { return _startPosition; }
    Position EndPosition() const;

    bool CanGetSteps(int moveIndex) const { return moveIndex >= ZeroStep && moveIndex < std::ssize(_moves); }
    /// The mover's jump comes first. Reversed, the same steps come in the opposite order; taking the move
    /// back plays the opposite of each. `ZeroStep` has the opposite of the first move's jump, never played.
    std::vector<Step> GetSteps(int moveIndex, bool reversed) const;

private:
    static constexpr int FieldLimit = 64;

    void ReadPlacement(const QString& fen);
    void SetupMoveList(const PracticeMove& move);
    Step Jump(int from, int to);
    int VictimOf(int from, int to) const;

    std::array<std::optional<Online::Piece>, FieldLimit> _pieces;
    Position _startPosition;
    std::vector<Online::Move> _moves;
};

} // namespace Chess::Learning
