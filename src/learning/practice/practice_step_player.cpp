/*
 * Feeds lesson steps to the board through a queue. Play appends steps, and PlayWaitingSteps takes
 * them from the front until an animated jump is in flight; its landing then resumes the queue. The
 * running timeout is also the sign that a jump is under way, so setting and stopping it decides
 * when the next step may start.
 */
#include "learning/practice/practice_step_player.h"

namespace Chess::Learning {
namespace {

using OpeningBoardFieldMapper::ToTile;
using StepType = PracticeStepPlayer::Step::StepType;

} // namespace

PracticeStepPlayer::PracticeStepPlayer(Game::GameServices& services, Clock& clock)
    : _clock(clock), _board(services, Game::SkinSource::Practice) {}

void PracticeStepPlayer::SetUp(const PracticeBoardState::Position& position) {
    std::map<PlayerColor, int> placed;
    for (const auto& [field, piece] : position) {
        _board.AddPiece(piece.Color, static_cast<int>(piece.Kind), ToTile(field), ++placed[piece.Color]);
    }
}

void PracticeStepPlayer::Play(const std::vector<Step>& steps, Manner manner,
                              std::function<void(const Step&)> onStepCompleted) {
    _board.ClearMarkedFields();
    for (const Step& step : steps) {
        // Reversing turns each step round but not their order: the list is played as given.
        _waiting.push_back({manner.IsReversed ? step.ToOpposite() : step, step, manner, onStepCompleted});
    }
    PlayWaitingSteps();
}

void PracticeStepPlayer::ShowArrow(const Step& jump) {
    _board.UpdatePlayerArrow(true, ToTile(jump.FieldIndex[0]), ToTile(jump.FieldIndex[1]));
}

void PracticeStepPlayer::ShowHighlights(const PracticeMove::HighlightMap& highlights, const Step& jump) {
    if (highlights.empty()) {
        return;
    }
    std::vector<int> tiles;
    for (const auto& [square, type] : highlights) {
        tiles.push_back(ToTile(OpeningBoardFieldMapper::GetFieldIndex(square)));
    }
    tiles.push_back(ToTile(jump.FieldIndex[1]));
    _board.SetInCheckFields(std::move(tiles));
}

void PracticeStepPlayer::PlayWaitingSteps() {
    while (!IsStepProcessing() && !_waiting.empty()) {
        // Taken off the queue before it is played, because the completion callback may call Play
        // and change the queue.
        const WaitingStep step = std::move(_waiting.front());
        _waiting.pop_front();
        step.What.Type == StepType::Jumps ? PlayJump(step) : PlayChange(step);
    }
}

void PracticeStepPlayer::PlayJump(const WaitingStep& step) {
    const bool isAnimated = !step.How.IsInstant;
    if (isAnimated) {
        // Set before the move, so that a landing always finds the timer to stop. An instant jump
        // sets none and doesn't hold up the loop.
        _jumpTimeout = _clock.After(ProcessStepTimeout, [this] { Board().FinishFlights(); });
    }
    const auto onLanded = [this, step, isAnimated] {
        // Stopped before the callback, so that a Play called from there isn't blocked by this
        // jump.
        _jumpTimeout.Stop();
        step.OnCompleted(step.Passed);
        if (isAnimated) {
            PlayWaitingSteps();
        }
    };
    _board.MovePiece(ToTile(step.What.FieldIndex[0]), ToTile(step.What.FieldIndex[1]), onLanded, isAnimated);
}

void PracticeStepPlayer::PlayChange(const WaitingStep& step) {
    const int tile = ToTile(step.What.FieldIndex[0]);
    // Only changes played forward are animated; taking one back is immediate.
    const bool isAnimated = !step.How.IsInstant && !step.How.IsReversed;
    const Online::Piece piece = step.What.Piece.value();
    if (step.What.Type == StepType::Capture) {
        _board.RemovePiece(tile, isAnimated);
    } else if (step.What.Type == StepType::Replace) {
        _board.ChangePiece(piece.Color, tile, static_cast<int>(piece.Kind), isAnimated);
    } else {
        _board.AddPiece(piece.Color, static_cast<int>(piece.Kind), tile, Game::ChessBoardView::DefaultOffset);
    }
    // Reported without waiting for an animation, so the next step follows at once.
    step.OnCompleted(step.Passed);
}

} // namespace Chess::Learning
