/*
 * Takes a finished game from request to review, with `_review` holding the whole job. Its presence
 * blocks a second request, and once its `Result` is set the review can no longer be interrupted. A
 * request settles the fee and shows the progress popup, whose two callbacks launch the engine run
 * or interrupt it. A successful run stores the `Result` and opens the review. From then on,
 * stepping moves the cursor inside `Result`, and `ShowStep` publishes the new state and queues the
 * matching changes on the game's board.
 */
#include "online/screens/game/analysis/game_analysis_view_model.h"

#include "account/storage/stats.h"
#include "account/wallet/fees.h"
#include "account/wallet/out_of_currency_offer.h"
#include "account/wallet/wallet.h"
#include "core/analytics/user_activity.h"
#include "core/texts/localization_manager.h"
#include "game/board/board_overlays.h"
#include "online/screens/game/board/online_board.h"
#include "online/screens/game/game_screen_log.h"
#include "results/analysis/analysis_in_progress_popup_view_model.h"
#include "results/analysis/mate_texts.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Online {

using ProgressPopup = Results::AnalysisInProgressPopupViewModel;

void GameAnalysisViewModel::RequestAnalysis(const CompleteGame& game, const InitBoard& initialBoard,
                                            OnlineBoard& board) {
    // A repeated request is dropped here, before it could charge a second fee.
    if (_review) {
        return;
    }
    const bool isFree = _stats.HasFreeAnalysis();
    // This return comes before `_review` is filled, so the player can ask again after getting
    // gold.
    if (!isFree && !_wallet.IsAffordable(Accounts::Fee::CpuAnalysis)) {
        return _offer.UserNeedsGold({}, true);
    }
    Review& review = _review.emplace(game, initialBoard, board);
    if (!isFree) {
        // `Fee` stays empty for a free analysis, and `LaunchAnalysis` later tells the two cases
        // apart by that.
        review.Fee.emplace(_wallet.New(Accounts::Fee::CpuAnalysis)).Commit();
    }
    _activity.BuyGameOnlineAnalysis();
    _ui.ShowPopup(ProgressPopup::Tag,
                  ProgressPopup::Request{[this] { Forget(LaunchAnalysis()); }, [this] { Interrupt(); }});
}

// Unlike `Interrupt`, this drops the review at any stage and doesn't roll the fee back.
void GameAnalysisViewModel::Close() {
    _review.reset();
    SetState({});
}

Task<> GameAnalysisViewModel::LaunchAnalysis() {
    if (!_review) {
        co_return;
    }
    const std::stop_token token = _review->Run.Restart();
    // The game is copied because `_review` may be reset while the engine works, and with it the
    // original.
    const CompleteGame game = _review->Game;
    Log::Info("_requestAnalyis: " + game.Len + " | " + game.Fen, GameScreenLogPrefix);
    Analysis analysis;
    analysis.SetPlayerColor(static_cast<int>(game.PlayerColor));
    for (const Move& move : _review->Record.Moves()) {
        analysis.RecordMove(move);
    }
    try {
        auto result = co_await analysis.Analyze(
            game.Fen, game.Len, std::bind_front(&ProgressPopup::RequestTimelineStepUpdate, &_progress),
            token);
        // The token is tested before `_review` is touched again: an interruption or a close during
        // the wait may have emptied it.
        if (!result || token.stop_requested()) {
            co_return;
        }
        _review->Result = std::move(result);
    } catch (const std::exception&) {
        // After a stop, `_review` is gone or belongs to a newer request, so only a run that is
        // still current may interrupt it.
        if (!token.stop_requested()) {
            Interrupt();
            _ui.ClosePopup(ProgressPopup::Tag);
        }
        throw;
    }
    // A free analysis is used up only once its result is there, so a failed or interrupted run
    // costs none.
    if (!_review->Fee) {
        _stats.Stored.AvailableFreeGameAnalysisCount.Add(-1);
    }
    OpenReview();
    _ui.ClosePopup(ProgressPopup::Tag);
}

// Gives the fee back and drops the review, but only while the result is outstanding. Once `Result`
// is set the player has what was paid for, so a late call from the popup changes nothing.
void GameAnalysisViewModel::Interrupt() {
    if (!_review || _review->Result) {
        return;
    }
    if (_review->Fee) {
        _review->Fee->Rollback();
    }
    _review.reset();
}

void GameAnalysisViewModel::OpenReview() {
    // The zero step, before any move, is part of `Length()`: 41 steps give a timeline of 40 moves.
    // That 40 is also the index of the last step, which the forward rewind relies on.
    GameAnalysisViewState state{.IsInReview = true,
                                .PlayerColor = _review->Game.PlayerColor,
                                .TimelineLength = _review->Result->Length() - 1};
    for (const auto& step : _review->Result->Timeline()) {
        if (const QString comment = step.AnalysisComment(); !step.IsZeroStep() && !comment.isEmpty()) {
            // Steps count moves from 0 and the timeline from 1, so the step with `Number` 4
            // becomes the event at 5, labelled "5".
            state.Events.push_back({step.Number + 1, QString::number(step.Number + 1),
                                    Game::GameAnalysisIconProvider::ProvideErrorIcon(comment)});
        }
    }
    SetState(std::move(state));

    OnlineBoard& board = _review->Board;
    // Queued, so that it comes after whatever the board still has to show from the game itself.
    board.Then([&view = board.View()] {
        view.ClearLastMove();
        view.SetInCheckFields({});
    });
    board.SetPieces(_review->Record.PositionAfter(0), true);
    ShowStep();
}

// The cursor moves first, and the board then plays the move of the step it has reached.
void GameAnalysisViewModel::RequestAnalysisNextStep() {
    if (State().IsInReview && _review->Result->HasNext()) {
        ShowStep(_review->Result->Next().PlayedMove.value());
    }
}

void GameAnalysisViewModel::RequestAnalysisPreviousStep() {
    if (State().IsInReview && _review->Result->HasPrevious()) {
        // The move must be taken before `Previous()`, which makes another step the current one.
        // `HasPrevious()` has ruled out the zero step, which has no move to undo.
        const Move undoing = _review->Result->Current().PlayedMove.value().ToOpposite();
        _review->Result->Previous();
        ShowStep(undoing);
    }
}

void GameAnalysisViewModel::RequestAnalysisRewindBackward() {
    if (State().IsInReview && _review->Result->HasPrevious()) {
        RequestAnalysisShowTimelineMove(0);
    }
}

void GameAnalysisViewModel::RequestAnalysisRewindForward() {
    if (State().IsInReview && _review->Result->HasNext()) {
        RequestAnalysisShowTimelineMove(State().TimelineLength);
    }
}

void GameAnalysisViewModel::RequestAnalysisShowTimelineMove(int index) {
    if (State().IsInReview) {
        // `Select` also moves the cursor, which `ShowStep` reads next. `PositionAfter` wants a
        // count of moves, so a step with `Number` 11 shows the board after 12.
        _review->Board.SetPieces(_review->Record.PositionAfter(_review->Result->Select(index).Number + 1),
                                 true);
        ShowStep();
    }
}

// An empty move means that the board has been set up already, so the buttons are right at once.
// With a move, they stay disabled until `EnableStepButtons` runs, behind that move in the board's
// queue.
void GameAnalysisViewModel::ShowStep(const Move& move) {
    const Analysis::Result& result = *_review->Result;
    const Analysis::Result::Step& step = result.Current();
    // The step's piece lands before the player may take the next step.
    const bool isMoving = !move.Steps.empty();
    Update([&](auto& state) {
        state.IsNextButtonEnabled = !isMoving && result.HasNext();
        state.IsPreviousButtonEnabled = !isMoving && result.HasPrevious();
        state.CurrentProgress = step.Number + 1;
        state.CurrentStepValue = Format("{0} / {1}", state.CurrentProgress, state.TimelineLength);
        state.CurrentDeviation = step.ScoreDeviation();
        state.MovesToCheckmate = Results::MateAnnouncement(_texts, step.NumberOfMovesToCheckmate());
    });
    // The step is copied, as the cursor may have moved on when the queue gets here. The marks are
    // queued ahead of the move, so they change before its piece sets off.
    _review->Board.Then([this, step] { MarkBoard(step); });
    _review->Board.PlayMove(move);
    if (isMoving) {
        _review->Board.Then([this] { EnableStepButtons(); });
    }
}

void GameAnalysisViewModel::EnableStepButtons() {
    // The queue may reach this after the review was closed.
    if (_review && _review->Result) {
        Update([&result = *_review->Result](auto& state) {
            state.IsNextButtonEnabled = result.HasNext();
            state.IsPreviousButtonEnabled = result.HasPrevious();
        });
    }
}

void GameAnalysisViewModel::MarkBoard(const Analysis::Result::Step& step) {
    // If the review was closed in the meantime, `value()` throws, and the board reports and skips
    // this change.
    Game::ChessBoardView& board = _review.value().Board.View();
    board.ClearMarkedFields();
    if (step.IsZeroStep()) {
        return;
    }
    // A move without a remark gets just an arrow. One with a remark gets the engine's markings
    // instead.
    if (step.AnalysisComment().isEmpty()) {
        board.UpdatePlayerArrow(step.IsPlayerMove, step.PlayedMove.value());
    } else {
        board.SetBoardAnalysisMarkings(step.AnalysisMove(), step.AnalysisCommentMove(),
                                       step.AnalysisComment());
    }
    // Only the engine's own move is marked as the best: another move to the same square, from elsewhere or
    // by another piece, is not it, and the mark would praise a move that the remark beside it may call an
    // error.
    if (step.IsPlayerMove && step.IsBestMove()) {
        board.MarkPlayerBestMove(step.AnalysisMove());
    }
    if (!step.SquaresNotForKing.empty()) {
        board.SetSquaresNotForKing(step.SquaresNotForKing, step.IsPlayerMove);
    }
}

} // namespace Chess::Online
