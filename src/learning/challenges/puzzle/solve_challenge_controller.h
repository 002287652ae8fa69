#pragma once

#include "game/controls/actions_controller.h"
#include "game/model/challenge_game.h"
#include "game/tutorial/en_passant_tutorial.h"
#include "learning/challenges/puzzle/challenge_outcome.h"
#include "learning/challenges/puzzle/hint_tutorial.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
struct DebugMode;
class DialogManager;
class HomeContext;
class LoadingSceneAnimation;
class SimplePopup;
} // namespace Chess

namespace Chess::Accounts {
class Stats;
}

namespace Chess::Shop {
class Advertisement;
class RateApp;
} // namespace Chess::Shop

namespace Chess::Learning {

/// What the puzzle screen needs besides the `ChallengeServices`, as one service.
struct PuzzleServices {
    Game::GameServices& Game;
    Game::PaidActionServices& PaidActions;
    Game::TutorialServices& Tutorials;
    Shop::Advertisement& Ads;
    Shop::RateApp& RateApp;
    Accounts::Stats& Stats;
    DebugMode& Debugging;
    HomeContext& Home;
    SimplePopup& Questions;
    DialogManager& Dialogs;
    LoadingSceneAnimation& Cover;
};

struct SolveChallengeViewState {
    QObject* Board = nullptr;
    QObject* Game = nullptr;
    QObject* Hint = nullptr;
    QObject* Undo = nullptr;
    bool IsPlayerWhite = true;
    /// The moves left, counted down to the end: a won puzzle keeps its last count.
    QString GoalText;
    /// The result's popup has been shown, and can be asked for again.
    bool HasResult = false;
    bool AreDeveloperButtonsShown = false;

    VIEW_FIELDS(Board, Game, Hint, Undo, IsPlayerWhite, GoalText, HasResult, AreDeveloperButtonsShown)
};

/// The puzzle screen: the limit of moves, the result and its popup, another attempt, and the way back.
class SolveChallengeController : public ViewModel<SolveChallengeViewState> {
    Q_OBJECT

public:
    static constexpr Duration OnboardingDelay = 200ms;
    static constexpr Duration SummaryDelay = 500ms;

    SolveChallengeController(ChallengeServices& services, PuzzleServices& puzzle, ChallengeOutcome& outcome)
        : _services(services), _puzzle(puzzle), _outcome(outcome) {}

    /// The one way back to the knight. A won field is paid; anything else counts as lost.
    Q_INVOKABLE void Back();
    Q_INVOKABLE void OpenSettings();
    Q_INVOKABLE void HandleConfirmReplayAction();
    Q_INVOKABLE void HandleMenuToggled(bool isOpen);
    /// Shows the result's popup again.
    Q_INVOKABLE void HandleEndGameAction();
    Q_INVOKABLE void OpenShop();
    /// The offer of gold, with its video.
    Q_INVOKABLE void ShowOutOfGoldPopup();

    /// For developers: wins the puzzle; writes it to the log.
    Q_INVOKABLE void Solve();
    Q_INVOKABLE void PrintPuzzle();

    /// Pauses the game under a dialog, until `HideDialog`.
    void ShowDialog(const QString& tag, HandOver data = {});
    void HideDialog(const QString& tag, std::function<void()> onHide = {}, bool showBannerOnHide = true);

private:
    struct Table {
        Table(Game::Puzzle puzzle, PuzzleServices& services);

        Game::ChallengeGame Game;
        Game::HintController Hint;
        Game::UndoController Undo;
        Game::EnPassantTutorial EnPassant;
        HintTutorial Onboarding;
        Timer OnboardingCheck;
        Timer SummaryShow;
        /// A claim or a retry is waiting for an ad or a question.
        bool IsBusy = false;
        bool IsLeaving = false;
    };

    SolveChallengeViewState InitState(const HandOver&) override;
    void Init(const HandOver&) override;
    void Clear() override;

    void ObserveGame();
    void StartAttempt();
    void ShowOnboardingIfFirst();
    QString GoalText() const;
    void HandleTurnUpdate();
    void HandleWinChallenge();
    void HandleFailChallenge();
    void ShowSummarySoon();
    void ShowSummary(bool reappear);
    void CloseSummary();
    /// Also while a change of screen that started elsewhere, such as a friend's challenge accepted, is under
    /// way: a claim whose rate question it closed would otherwise show an ad over the next screen, and then
    /// go back to the knight in its place.
    bool IsLeaving() const;
    bool CanAct() const { return !_table->IsBusy && !IsLeaving(); }
    Task<> Claim(bool hasBonus);
    void WatchBonusVideo();
    void RetryFromSummary();
    Task<> TryAgain();

    ChallengeServices& _services;
    PuzzleServices& _puzzle;
    ChallengeOutcome& _outcome;
    std::optional<Table> _table;
};

} // namespace Chess::Learning
