/*
 * Runs the puzzle screen from the chosen challenge to the way back. InitState builds the table,
 * which is the game with its helpers, and Init then observes the game's events and either starts
 * an attempt or shows an earlier win again. A win or a loss is recorded at once, while the summary
 * popup follows after a delay, and its buttons lead to Claim or TryAgain. In the table, IsBusy
 * holds off a second claim or retry, and IsLeaving a second way out.
 */
#include "learning/challenges/puzzle/solve_challenge_controller.h"

#include "account/storage/stats.h"
#include "account/wallet/out_of_currency_offer.h"
#include "account/wallet/wallet.h"
#include "core/audio/audio_controller.h"
#include "core/config/app_config.h"
#include "core/config/debug_mode.h"
#include "core/config/game_remote_config.h"
#include "core/texts/localization_manager.h"
#include "game/promotion/pawn_promotion_popup_view_model.h"
#include "learning/challenges/challenges_context.h"
#include "learning/challenges/progress/challenge_levels.h"
#include "learning/challenges/progress/challenge_onboarding_storage.h"
#include "results/analysis/mate_texts.h"
#include "results/summary/summary_popup_view_model.h"
#include "shop/ads/advertisement.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "shop/rate_app/rate_app.h"
#include "shop/shop_screen/shop_popup.h"
#include "ui/framework/home/home_context.h"
#include "ui/framework/navigation/loading_scene_animation.h"
#include "ui/framework/popups/dialog_manager.h"
#include "ui/framework/simple_popup/simple_popup.h"

namespace Chess::Learning {

using Game::GameEventsComponent;
using Results::SummaryPopupViewModel;

// Members are built in the order of their declaration, not of this list. Game must stay declared
// first, and Hint before Onboarding, because the later ones are given references to them.
SolveChallengeController::Table::Table(Game::Puzzle puzzle, PuzzleServices& services)
    : Game(std::move(puzzle), services.Game), Hint(Game, services.PaidActions),
      Undo(Game, services.PaidActions), EnPassant(Game, services.Tutorials),
      Onboarding(Game, Hint, services.Tutorials) {}

SolveChallengeViewState SolveChallengeController::InitState(const HandOver&) {
    const ChallengeResult& result = _services.Levels.Result;
    if (!result.currentChallenge) {
        throw std::logic_error("No challenge set, enter this screen from mini game");
    }
    const Challenge& challenge = *result.currentChallenge;
    // Only 0 means White; any other value gives the player Black.
    const PlayerColor player = challenge.player == 0 ? PlayerColor::White : PlayerColor::Black;
    Table& table =
        _table.emplace(Game::Puzzle{challenge.fen, player, challenge.moves, result.winningMoves}, _puzzle);
    // The state holds plain pointers into the table, and GoalText reads the table too, so the
    // table has to be in place before this point.
    return {
        .Board = &table.Game.Board(),
        .Game = &table.Game,
        .Hint = &table.Hint,
        .Undo = &table.Undo,
        .IsPlayerWhite = player == PlayerColor::White,
        .GoalText = GoalText(),
        .AreDeveloperButtonsShown = _puzzle.Game.App.IsDevelopmentMode && _puzzle.Debugging.IsEnabled,
    };
}

void SolveChallengeController::Init(const HandOver&) {
    Observe(_services.CurrencyPanel, &Shop::CurrencyPanelViewModel::OnShopTabRequested,
            [this] { OpenShop(); });
    // There may be no context state yet, in which case no cover animation is hooked up.
    if (const ContextStateBase* state = _services.Context.State()) {
        Observe(*state, &ContextStateBase::OnUpdate,
                [this] { _puzzle.Cover.StartAnimation(ChessScreen::ChallengeSolve.Name); });
    }
    _puzzle.Ads.LoadAds();
    _puzzle.Ads.ShowBannerAd();
    _services.Levels.Progress.EarnedReward = 0;
    ObserveGame();
    if (_outcome.IsWon()) {
        // Back from the settings: the mate stands on the board.
        _table->Game.Ending().IsSilentEnding = true;
        // The silent ending is set before the game starts, so it already holds while the finished
        // puzzle is set up again. No attempt is counted on this path.
        _table->Game.StartGame();
        ShowSummary(true);
    } else {
        StartAttempt();
    }
}

void SolveChallengeController::Clear() {
    // Something else may have taken the player away from an unclaimed win.
    _outcome.GrantReward();
    _table.reset();
}

// A draw is handled as a loss, since only a win solves the puzzle. The handlers use the table, so
// this runs after InitState has filled it.
void SolveChallengeController::ObserveGame() {
    Game::ChallengeGame& game = _table->Game;
    Observe(game.Events(), &GameEventsComponent::turnChangeEvent, [this] { HandleTurnUpdate(); });
    Observe(game.Events(), &GameEventsComponent::winEvent, [this] { HandleWinChallenge(); });
    Observe(game.Events(), &GameEventsComponent::lostEvent, [this] { HandleFailChallenge(); });
    Observe(game.Events(), &GameEventsComponent::drawEvent, [this] { HandleFailChallenge(); });
    Observe(game.Ending(), &Game::GameEndingLogic::endGameEvent, [this] { HandleEndGameAction(); });
    Game::AskForPromotions(game, _services.Ui);
    // Nobody would answer a proposal here, and the limit of moves ends the puzzle anyway.
    game.Actions().RepetitionDrawHandling = OptionalDrawHandling::Ignore;
    game.Actions().FiftyMoveDrawHandling = OptionalDrawHandling::Ignore;
}

// Every entry without a recorded win comes through here. A puzzle left unfinished for the settings
// therefore begins anew and is counted as another attempt.
void SolveChallengeController::StartAttempt() {
    _services.Levels.Result.status = ChallegeStatus::PLAYING;
    _puzzle.Stats.IncreaseChallengeCounter();
    _table->Game.StartGame();
    _table->OnboardingCheck = _services.Time.After(OnboardingDelay, [this] { ShowOnboardingIfFirst(); });
}

void SolveChallengeController::OpenShop() {
    _services.ShopPopup.Open();
}

void SolveChallengeController::ShowOutOfGoldPopup() {
    _services.Offer.UserNeedsGold({}, true);
}

void SolveChallengeController::ShowOnboardingIfFirst() {
    // The lesson ends only with a hint, so it waits for a puzzle in which one can be had; and for an attempt
    // on a screen that stays, as it would be spent unseen under the cover.
    if (!IsLeaving() && _services.Onboarding.IsFirstChallenge() && _table->Game.CanUseHint()) {
        // The flag is cleared before the lesson starts, so a lesson that is broken off isn't given
        // again.
        _services.Onboarding.SetIsFirstChallenge(false);
        _table->Onboarding.Show();
    }
}

QString SolveChallengeController::GoalText() const {
    // The text never goes below one move: with 0 moves left, the turn update still writes the goal
    // for 1 just before it loses the game.
    const int moves = std::max(_table->Game.AvailableMoves(), 1);
    return Results::MovesToMateText(_services.Texts, "challenge_goal", moves);
}

void SolveChallengeController::HandleTurnUpdate() {
    Update([this](auto& state) { state.GoalText = GoalText(); });
    // This is where the limit of moves is enforced. The loss it causes is expected back as a game
    // event, which records it and brings up the summary.
    if (_table->Game.AvailableMoves() <= 0) {
        _table->Game.LoseGameAction({});
    }
}

void SolveChallengeController::HandleWinChallenge() {
    // The win is recorded before the delayed popup, so a player who leaves within those 500 ms is
    // still paid, by Back or by Clear.
    _outcome.RecordWin(_table->Game.GetLen());
    ShowSummarySoon();
}

void SolveChallengeController::HandleFailChallenge() {
    _outcome.RecordLoss();
    ShowSummarySoon();
}

void SolveChallengeController::ShowSummarySoon() {
    // The game's own announcement of its end would count as a request to see the popup again.
    _table->Game.Ending().ResetDelayedEndGameShow();
    _table->SummaryShow = _services.Time.After(SummaryDelay, [this] { ShowSummary(false); });
}

void SolveChallengeController::HandleEndGameAction() {
    // Before the first summary there is nothing to show again, and during a claim or retry the
    // popup would come up over an ad or a question.
    if (State().HasResult && CanAct()) {
        ShowSummary(true);
    }
}

// A won puzzle offers the claim and the bonus video, a lost one only another try. Nothing is paid
// here: the gold shown is what is still unclaimed.
void SolveChallengeController::ShowSummary(bool reappear) {
    if (IsLeaving()) {
        return;
    }
    Update([](auto& state) { state.HasResult = true; });
    Results::PopupData summary{.Data = Results::ChallengeData{},
                               .Reappear = reappear,
                               .OnOverlayPressed = [this] { CloseSummary(); }};
    if (_outcome.IsWon()) {
        summary.Data = Results::ChallengeData{_outcome.UnclaimedGold()};
        summary.OnNewGamePressed = [this] { Forget(Claim(false)); };
        // The popup is shared with other kinds of game, and its analysis action serves here to
        // start the bonus video.
        summary.OnAnalysisPressed = [this] { WatchBonusVideo(); };
    } else {
        summary.Result = Results::Outcome::Lose;
        summary.OnNewGamePressed = [this] { RetryFromSummary(); };
    }
    _services.Ui.ShowPopup(SummaryPopupViewModel::Tag, std::move(summary));
}

void SolveChallengeController::CloseSummary() {
    _services.Ui.ClosePopup(SummaryPopupViewModel::Tag);
}

void SolveChallengeController::WatchBonusVideo() {
    // The ad may end after this screen has gone. The stop token is captured by value and checked
    // first, so that nothing of the controller is touched in that case.
    _puzzle.Ads.ShowRewardedAd([this, screen = Lifetime()] {
        if (!screen.stop_requested()) {
            Forget(Claim(true));
        }
    });
}

// Pays the field, closes the summary, and leaves the screen after at most a question or an ad.
// IsBusy isn't reset, because each path past the first check ends in Back.
Task<> SolveChallengeController::Claim(bool hasBonus) {
    if (!CanAct()) {
        co_return;
    }
    _table->IsBusy = true;
    // This guard runs on every exit below, including the early return and an exception. Back asks
    // for the reward once more, which pays nothing as it has been granted by then.
    const auto leave = Finally([this] { Back(); });
    // The reward is granted before the first co_await, so it doesn't depend on how the question or
    // the ad ends.
    _outcome.GrantReward();
    CloseSummary();
    if (hasBonus) {
        _outcome.GrantBonus();
    } else {
        co_await _puzzle.RateApp.TryShowRateAppAndWait();
    }
    // A question asked as the screen is left would go with its popups, unseen but counted as asked.
    if (IsLeaving()) {
        co_return;
    }
    // The ad is shown only if this call reports that no question was shown. The screen is checked
    // again because a change of screen may have begun during the wait.
    if (!co_await _puzzle.RateApp.TryShowRateAppAndWait() && !IsLeaving()) {
        co_await _puzzle.Ads.ShowInterstitialAdAsync();
    }
}

void SolveChallengeController::RetryFromSummary() {
    // This only decides whether the popup closes; the payment itself is made in TryAgain. With a
    // cost of 5 and a balance of 3, the summary stays open, so the player still has it after the
    // failed payment.
    if (_services.Wallet.Balance().HasEnergy(_services.RemoteConfig.EnergyChallengeCost())) {
        CloseSummary();
    }
    Forget(TryAgain());
}

void SolveChallengeController::HandleConfirmReplayAction() {
    _puzzle.Questions.Show({.Pack = RestartLocalGameDataPack,
                            .PositiveAction = [this] { Forget(TryAgain()); },
                            .Fee = _services.Wallet.AmountOf(Accounts::Fee::ChallengeGame).Energy,
                            .IsFeeInEnergy = true});
}

Task<> SolveChallengeController::TryAgain() {
    if (!CanAct()) {
        co_return;
    }
    _table->IsBusy = true;
    // Unlike a claim, a retry can fail and leave the player on this screen, so the flag must be
    // released for the next try.
    const auto done = Finally([this] { _table->IsBusy = false; });
    co_await _puzzle.Ads.ShowInterstitialAdAsync();
    // The order matters: payment is the last condition, so no energy is taken when the screen is
    // already being left or the puzzle has been won during the ad.
    if (IsLeaving() || _outcome.IsWon() || !_services.TryPayForChallenge()) {
        co_return;
    }
    _services.Sounds.PlaySound(AudioClipKey::COIN);
    // Set before the popups close and the same screen is opened afresh, so that a summary still
    // waiting on its timer finds the screen leaving and doesn't appear.
    _table->IsLeaving = true;
    _table->Game.LockBoard();
    _services.Ui.CloseAllPopups();
    _services.Context.OpenSolveChallengeScreen();
}

bool SolveChallengeController::IsLeaving() const {
    return _table->IsLeaving || _services.Context.Navigation().IsLeavingScreen();
}

void SolveChallengeController::Back() {
    // The exchange lets only the first call through: it returns the old false and stores true, so
    // a second press stops here. If navigation is already leaving, the flag isn't touched.
    if (_services.Context.Navigation().IsLeavingScreen() || std::exchange(_table->IsLeaving, true)) {
        return;
    }
    // A mating piece that is still in the air lands, and wins.
    _table->Game.LockBoard();
    // At most one of these two calls has an effect: a win is paid and can't be turned into a loss,
    // while an unfinished puzzle earns nothing and is recorded as lost.
    _outcome.GrantReward();
    _outcome.RecordLoss();
    _services.Context.ReturnToMiniGame();
}

// Unlike Back, this records no loss, so the puzzle's outcome is kept for Init to read on the
// return.
void SolveChallengeController::OpenSettings() {
    if (CanAct()) {
        _table->IsLeaving = true;
        _table->Game.LockBoard();
        _puzzle.Home.OpenSettingsScreen();
    }
}

void SolveChallengeController::HandleMenuToggled(bool isOpen) {
    isOpen ? _puzzle.Ads.HideBanner() : _puzzle.Ads.ShowBannerAd();
}

void SolveChallengeController::Solve() {
    // The button's visibility is checked here too, since QML can invoke the method regardless of
    // what is shown.
    if (State().AreDeveloperButtonsShown && _outcome.IsPlaying()) {
        _table->Game.WinGameAction();
    }
}

void SolveChallengeController::PrintPuzzle() {
    Log::Info(Format("Challenge {0}: {1} moves {2}", _services.Levels.Result.currentChallenge.value().id,
                     _table->Game.InitialFen(), _table->Game.GetLen()),
              this);
}

void SolveChallengeController::ShowDialog(const QString& tag, HandOver data) {
    _table->Game.OnPopupShow();
    _puzzle.Dialogs.Attach(tag, std::move(data));
    _puzzle.Ads.HideBanner();
}

void SolveChallengeController::HideDialog(const QString& tag, std::function<void()> onHide,
                                          bool showBannerOnHide) {
    // The lambda copies the callback and the flag, as it may run after this call has returned. The
    // game resumes before onHide, so the callback may pause it again.
    _puzzle.Dialogs.Dismiss(tag, [=, this] {
        _table->Game.OnPopupHide();
        if (onHide) {
            onHide();
        }
        if (showBannerOnHide) {
            _puzzle.Ads.ShowBannerAd();
        }
    });
}

} // namespace Chess::Learning
