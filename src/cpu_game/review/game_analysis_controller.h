#pragma once

#include "cpu_game/review/game_review_controller.h"
#include "results/analysis/game_analysis_status.h"
#include "results/analysis/timeline_event_data.h"
#include "shop/currency_panel/currency_header_holds.h"

namespace Chess {
class LocalizationManager;
}

namespace Chess::CpuGame {

using Results::GameAnalysisStatus;

struct GameAnalysisViewState {
    GameAnalysisStatus Status = GameAnalysisStatus::NOT_STARTED;
    /// The game is long enough, and no run has begun: after a stopped one, the result popup sells it again.
    bool IsOffered = false;
    /// The price on the offer, also while the player has a free analysis.
    int Cost = 0;
    /// The coin beside the price: hidden while the analysis is free, and once it is done.
    bool IsCoinShown = false;
    int Step = 0;
    int Length = 0;
    std::vector<Results::TimelineEventData> Events;
    /// Empty unless the shown half-move missed or allowed a near mate.
    QString CheckmateInMovesText;
    /// For the evaluation bar: from -1 to 1, and positive is bad for the player.
    float Deviation = 0;
    /// Whether the player may move along the timeline.
    bool IsTimelineInteractable = true;
    VIEW_FIELDS(Status, IsOffered, Cost, IsCoinShown, Step, Length, Events, CheckmateInMovesText, Deviation,
                IsTimelineInteractable)
};

/// Sells and runs the analysis of a finished game, and then comments on whatever position the review shows.
class GameAnalysisController : public QObject, public LifetimeOwner {
    Q_OBJECT

public:
    static constexpr int MinLenLengthForAnalysis = 3;

    GameAnalysisController(Game::ChessGame& game, GameReviewController& review, GameScreenServices& services);

    /// "Mate in n moves" for a remark on a missed or allowed mate that is near enough; else empty.
    static QString CheckmateInMovesText(const LocalizationManager& texts, const QString& remark);

    GameAnalysisViewState State() const;
    bool IsRunning() const { return _state.Status == GameAnalysisStatus::STARTED; }

    /// Charges and starts, or offers gold. An analysis is sold once for each game screen.
    Q_INVOKABLE void OnAnalysisClick();
    /// A paid run is refunded and a free one stays free. It can be started again at once.
    Q_INVOKABLE void StopGameAnalysis();
    /// The screen goes, as for a friend's challenge accepted during a run: a paid run is refunded without the
    /// question, which would stand over the next screen.
    void Abandon();
    /// The timeline is shown once the analysis is complete.
    Q_INVOKABLE bool IsTimelineActive() const { return _state.Status == GameAnalysisStatus::COMPLETED; }
    Q_INVOKABLE void SetTimelineInteractable(bool isInteractable);

signals:
    void Changed();

private:
    int GetAnalysisCost() const;
    Task<> StartGameAnalysis();
    Task<> AnalyseGameStepByStepAsync();
    Task<> HandleAnalysisInterrupted();
    /// While held, the board and the currency headers take no taps.
    void HoldScreen(bool isHeld);
    void ShowGameAnalysisTimeline();

    void FollowReview();
    void ShowVerdict(int moveIndex);
    void UpdateDeviation(int moveIndex);

    Game::ChessGame& _game;
    GameReviewController& _review;
    GameScreenServices& _services;
    GameAnalysisViewState _state;
    Engine::AnalysisTable _analysisTable;
    /// One for each half-move, once the analysis is complete.
    std::vector<Engine::AnalysisInfo> _verdicts;
    /// Also through the question after an interrupted run, and let go of if the screen goes first.
    Shop::CurrencyHeaderHold _headers;
};

} // namespace Chess::CpuGame
