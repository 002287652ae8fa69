#pragma once

#include "account/wallet/transaction.h"
#include "online/match/types/complete_game.h"
#include "online/match/types/game_state.h"
#include "online/screens/game/board/game_record.h"
#include "results/analysis/analysis.h"
#include "results/analysis/timeline_event_data.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class LocalizationManager;
class UIManager;
class UserActivity;
} // namespace Chess
namespace Chess::Accounts {
class IOutOfCurrencyOffer;
class Stats;
class Wallet;
} // namespace Chess::Accounts
namespace Chess::Results {
class AnalysisInProgressPopupViewModel;
}

namespace Chess::Online {

class OnlineBoard;

struct GameAnalysisViewState {
    bool IsInReview = false;
    /// Each also stands for the jump to that end.
    bool IsNextButtonEnabled = false;
    bool IsPreviousButtonEnabled = false;
    QString CurrentStepValue;
    /// The number of moves played on the board.
    int CurrentProgress = 0;
    float CurrentDeviation = 0;
    Color PlayerColor = Color::White;
    QString MovesToCheckmate;
    int TimelineLength = 0;
    /// The moves that the engine has remarked on.
    std::vector<Results::TimelineEventData> Events;
    VIEW_FIELDS(IsInReview, IsNextButtonEnabled, IsPreviousButtonEnabled, CurrentStepValue, CurrentProgress,
                CurrentDeviation, PlayerColor, MovesToCheckmate, TimelineLength, Events)
};

/// Sells the engine's analysis of a finished online game, and steps through it on the game's board.
class GameAnalysisViewModel : public ViewModel<GameAnalysisViewState> {
    Q_OBJECT

public:
    GameAnalysisViewModel(Accounts::Wallet& wallet, Accounts::Stats& stats,
                          Accounts::IOutOfCurrencyOffer& offer,
                          Results::AnalysisInProgressPopupViewModel& progress, UIManager& ui,
                          UserActivity& activity, LocalizationManager& texts)
        : _wallet(wallet), _stats(stats), _offer(offer), _progress(progress), _ui(ui), _activity(activity),
          _texts(texts) {}

    /// The board must last until `Close`.
    void RequestAnalysis(const CompleteGame& game, const InitBoard& initialBoard, OnlineBoard& board);
    void Close();

    Q_INVOKABLE void RequestAnalysisNextStep();
    Q_INVOKABLE void RequestAnalysisPreviousStep();
    Q_INVOKABLE void RequestAnalysisRewindBackward();
    Q_INVOKABLE void RequestAnalysisRewindForward();
    /// Sets the board up afresh, also for the step that it shows.
    Q_INVOKABLE void RequestAnalysisShowTimelineMove(int index);

private:
    using Analysis = Results::Analysis<Move>;

    struct Review {
        Review(const CompleteGame& game, const InitBoard& initialBoard, OnlineBoard& board)
            : Game(game), Record(initialBoard.Pieces, game.Len), Board(board) {}

        const CompleteGame Game;
        const GameRecord Record;
        OnlineBoard& Board;
        std::optional<Accounts::Transaction> Fee;
        std::optional<Analysis::Result> Result;
        CancellationSource Run;
    };

    GameAnalysisViewState InitState(const HandOver&) override { return {}; }
    void Clear() override { Close(); }

    Task<> LaunchAnalysis();
    void Interrupt();
    void OpenReview();
    /// Shows the current step, after the board has played this move.
    void ShowStep(const Move& move = {});
    void EnableStepButtons();
    void MarkBoard(const Analysis::Result::Step& step);

    Accounts::Wallet& _wallet;
    Accounts::Stats& _stats;
    Accounts::IOutOfCurrencyOffer& _offer;
    Results::AnalysisInProgressPopupViewModel& _progress;
    UIManager& _ui;
    UserActivity& _activity;
    LocalizationManager& _texts;
    std::optional<Review> _review;
};

} // namespace Chess::Online
