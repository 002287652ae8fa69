/*
 * Sells an engine analysis, runs it step by step, and turns its verdicts into timeline events,
 * board marks and a value for the evaluation bar. A click leads through the payment to the run,
 * and a finished run sends the review back to the beginning. From then on each change of position
 * in the review comes back through FollowReview, which shows the verdict on that half-move. The
 * status in the shared state steers all this: a run begins only from NOT_STARTED or STOPPED, and
 * verdicts show only in COMPLETED.
 */
#include "cpu_game/review/game_analysis_controller.h"

#include "cpu_game/context/game_screen_services.h"
#include "results/analysis/analysis_remark.h"
#include "results/analysis/mate_texts.h"

namespace Chess::CpuGame {
namespace {

using enum GameAnalysisStatus;
using namespace Game::GameAnalysisIconProvider;

/// The score, in centipawns, that fills the evaluation bar.
constexpr float FullBarScore = 500;

QString RemarkOf(const Engine::AnalysisInfo& verdict) {
    return QString::fromStdString(verdict.commentString);
}

} // namespace

GameAnalysisController::GameAnalysisController(Game::ChessGame& game, GameReviewController& review,
                                               GameScreenServices& services)
    : _game(game), _review(review), _services(services) {
    // The review also signals when it starts, so FollowReview runs before there is any analysis
    // and then only clears the marks and redraws.
    connect(&review, &GameReviewController::OnPositionChanged, this, &GameAnalysisController::FollowReview);
}

// The offer, the price and the coin are worked out afresh on a copy at each call, because they
// depend on the record, the remote config and the player's free analyses. The stored state never
// holds them. A record of 2 half-moves gets no offer, one of 3 does.
GameAnalysisViewState GameAnalysisController::State() const {
    GameAnalysisViewState state = _state;
    state.IsOffered = _state.Status == NOT_STARTED && _game.PlyCount() >= MinLenLengthForAnalysis;
    state.Cost = _services.RemoteConfig.GetGameAnalysisCost();
    state.IsCoinShown = _state.Status != COMPLETED && !_services.Stats.HasFreeAnalysis();
    return state;
}

// What is really charged, unlike the Cost in the view state, which keeps the full price. A free
// run commits a fee of 0 and so takes the same path as a paid one.
int GameAnalysisController::GetAnalysisCost() const {
    return _services.Stats.HasFreeAnalysis() ? 0 : _services.RemoteConfig.GetGameAnalysisCost();
}

void GameAnalysisController::OnAnalysisClick() {
    // A click while a run is going would charge again for the run already paid for, and start a second one
    // on the same engine.
    if (_state.Status == NOT_STARTED || _state.Status == STOPPED) {
        Forget(StartGameAnalysis());
    }
}

Task<> GameAnalysisController::StartGameAnalysis() {
    try {
        // The fee comes before any change of state, so a player short of gold keeps the old status
        // and can click again.
        _services.Wallet.CreateFee({.Gold = GetAnalysisCost()}).Commit();
    } catch (const Accounts::WalletInsufficientFundsException&) {
        _services.Offer.UserNeedsGold({}, true);
        co_return;
    }
    _services.Activity.BuyGameAnalysis();
    // A fresh state drops the step, events and texts of an earlier run. Only the timeline flag is
    // carried over, since it is set from outside and has nothing to do with the run.
    _state = {.Status = STARTED,
              .Length = _game.PlyCount(),
              .IsTimelineInteractable = _state.IsTimelineInteractable};
    HoldScreen(true);
    emit Changed();

    try {
        co_await AnalyseGameStepByStepAsync();
    } catch (const std::exception&) {
        ReportUnhandled(std::current_exception());
        // The status is still STARTED here, so a failed run ends just like one the player stopped,
        // with the refund and the question.
        StopGameAnalysis();
        co_return;
    }
    HoldScreen(false);
    ShowGameAnalysisTimeline();
}

// The table stays local until the last step is done, so a run cut short leaves the stored table
// and verdicts untouched. Each step returns a new table, and the length is read from the latest
// one.
Task<> GameAnalysisController::AnalyseGameStepByStepAsync() {
    Game::EngineComponent& engine = _game.Engine();
    Engine::AnalysisTable table = engine.AnalysisInit(_game.GetLen(), _game.GetPlayerColor());
    for (int step = 1; step <= engine.AnalysisGetLength(table); ++step) {
        table = co_await engine.AnalysisStep(table, _game.GetPlayerColor());
        _state.Step = step;
        emit Changed();
    }
    // The verdicts are taken from the table before it is moved into the field.
    _verdicts = engine.AnalysisFinalize(table);
    _analysisTable = std::move(table);
}

void GameAnalysisController::StopGameAnalysis() {
    if (!IsRunning()) {
        return;
    }
    // The running half-move finishes on its own copy of the table, and nobody takes its result.
    RenewLifetime();
    _state.Status = STOPPED;
    emit Changed();
    Forget(HandleAnalysisInterrupted());
}

// The change to STOPPED makes a second call, or one after StopGameAnalysis, return at once, so a
// run is refunded no more than once.
void GameAnalysisController::Abandon() {
    if (!IsRunning()) {
        return;
    }
    RenewLifetime();
    _state.Status = STOPPED;
    // A free analysis is used up only in ShowGameAnalysisTimeline, so a free run that ends early
    // has nothing to give back.
    if (!_services.Stats.HasFreeAnalysis()) {
        _services.Wallet.New(Accounts::Reward::CpuAnalysisRefund).Commit();
    }
}

void GameAnalysisController::SetTimelineInteractable(bool isInteractable) {
    if (std::exchange(_state.IsTimelineInteractable, isInteractable) != isInteractable) {
        emit Changed();
    }
}

Task<> GameAnalysisController::HandleAnalysisInterrupted() {
    if (!_services.Stats.HasFreeAnalysis()) {
        _services.Wallet.New(Accounts::Reward::CpuAnalysisRefund).Commit();
        co_await _services.Questions.Ask(GameAnalysisInterruptedDataPack);
    }
    // The player may have started another run while the question was open. The screen then has to
    // stay held for that run, so the hold follows the present status.
    HoldScreen(IsRunning());
}

void GameAnalysisController::HoldScreen(bool isHeld) {
    if (isHeld) {
        _headers = _services.CurrencyPanel.HoldHeaders();
    } else {
        _headers.Release();
    }
    isHeld ? _game.OnPopupShow() : _game.OnPopupHide();
}

void GameAnalysisController::ShowGameAnalysisTimeline() {
    // Set before the review moves, because FollowReview shows verdicts only in this status.
    _state.Status = COMPLETED;
    for (int index = 0; index < std::ssize(_verdicts); ++index) {
        if (const QString remark = RemarkOf(_verdicts[index]); !remark.isEmpty()) {
            // The event keeps the index from 0 and its label counts from 1: the half-move at index
            // 4 is labelled "5".
            _state.Events.push_back({index, QString::number(index + 1), ProvideErrorIcon(remark)});
        }
    }
    if (_services.Stats.HasFreeAnalysis()) {
        _services.Stats.Stored.AvailableFreeGameAnalysisCount.Add(-1);
    }
    _review.MoveToBeginning();
    // A review already at the beginning has no step to play and sends no signal of its own, so the
    // view is told here.
    emit Changed();
}

// The marks of the previous half-move are cleared first, whatever the status, so none stay behind
// on a position without a verdict. The board is redrawn last, once the new moves are in place.
void GameAnalysisController::FollowReview() {
    _state.CheckmateInMovesText.clear();
    _game.AnalysisMoves = {};
    _game.Board().HideMovesBoardIndicators();
    if (_state.Status == COMPLETED) {
        const int moveIndex = _review.CurrentMoveIndex();
        UpdateDeviation(moveIndex);
        // A record that grew after the analysis has no verdict on its last moves.
        if (moveIndex != GameReviewController::StartPosition && moveIndex < std::ssize(_verdicts)) {
            ShowVerdict(moveIndex);
        }
    }
    _game.UpdateBoardScheme();
    emit Changed();
}

// A remark puts both the played and the best move on the board. Without one, a half-move is marked
// only if it is the player's own, told by the parity of its index, and equals the best move. The
// opponent's good moves get no mark.
void GameAnalysisController::ShowVerdict(int moveIndex) {
    const Engine::AnalysisInfo& verdict = _verdicts.at(moveIndex);
    const Engine::MoveObject& played = verdict.gameMoveObject;
    const Engine::MoveObject& best = verdict.commentMoveObject;
    if (const QString remark = RemarkOf(verdict); !remark.isEmpty()) {
        _state.CheckmateInMovesText = CheckmateInMovesText(_services.Texts, remark);
        _game.AnalysisMoves = {played, best};
        _game.Board().SetMovesBoardIndicators(best.secondSquare, played.secondSquare, BestMoveIcon(),
                                              ProvideErrorIcon(remark));
    } else if (moveIndex % 2 == static_cast<int>(_game.GetPlayerColor()) &&
               played.firstSquare == best.firstSquare && played.secondSquare == best.secondSquare) {
        _game.Board().SetBestMoveBoardIndicator(best.secondSquare, BestMoveIcon());
    }
}

QString GameAnalysisController::CheckmateInMovesText(const LocalizationManager& texts,
                                                     const QString& remark) {
    return Results::MateAnnouncement(texts, Results::AnalysisRemark(remark).NumberOfMovesToCheckmate());
}

void GameAnalysisController::UpdateDeviation(int moveIndex) {
    // An index past the table falls back to its last entry: with 12 plies, index 14 reads entry
    // 11. An empty table gives -1, which ends in the branch for 0 below.
    moveIndex = std::min(moveIndex, static_cast<int>(std::ssize(_analysisTable.plies)) - 1);
    if (moveIndex <= 0) {
        _state.Deviation = 0;
    } else if (const int score = _analysisTable.GetValueAfterMove(moveIndex)) {
        // A move from the book has no score, and leaves the bar where it is.
        _state.Deviation = static_cast<float>(score) / -FullBarScore;
    }
}

} // namespace Chess::CpuGame
