#pragma once

#include "game/move_list_board/chess_board_view.h"
#include "learning/practice/practice_board_state.h"

#include <deque>

namespace Chess::Learning {

/// Shows a lesson on its board: steps one after another, arrows and danger marks. It takes the lesson's
/// fields.
class PracticeStepPlayer {
public:
    using Step = PracticeBoardState::Step;

    /// A jump that hasn't landed by then is put down, so that the lesson goes on.
    static constexpr Duration ProcessStepTimeout = 1800ms;

    struct Manner {
        bool IsInstant = false;
        bool IsReversed = false;
    };

    PracticeStepPlayer(Game::GameServices& services, Clock& clock);

    Game::BoardModel& Board() { return _board.Board(); }
    bool IsStepProcessing() const { return _jumpTimeout.IsActive(); }

    /// Each side's pieces appear one after another.
    void SetUp(const PracticeBoardState::Position& position);
    /// Clears all marks, and plays the steps after any that still wait. Reversed, each step is taken back
    /// by its opposite; `onStepCompleted` is given the step as it was passed.
    void Play(const std::vector<Step>& steps, Manner manner,
              std::function<void(const Step&)> onStepCompleted);
    void ShowArrow(const Step& jump);
    /// Marks the endangered squares together with the one that the threat comes from.
    void ShowHighlights(const PracticeMove::HighlightMap& highlights, const Step& jump);

private:
    struct WaitingStep {
        /// What the board shows.
        Step What;
        Step Passed;
        Manner How;
        std::function<void(const Step&)> OnCompleted;
    };

    void PlayWaitingSteps();
    void PlayJump(const WaitingStep& step);
    void PlayChange(const WaitingStep& step);

    Clock& _clock;
    Game::ChessBoardView _board;
    std::deque<WaitingStep> _waiting;
    Timer _jumpTimeout;
};

} // namespace Chess::Learning
