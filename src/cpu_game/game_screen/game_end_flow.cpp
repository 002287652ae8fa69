/*
 * Carries a game from its end event to the summary popup and on to what the player picks there: a
 * paid rematch, the analysis or a look at the board. The first ending passes through an ad and a
 * delay before the popup; once that has been shown, further end events bring it back directly. A
 * paid rematch makes the flow ignore them.
 */
#include "cpu_game/game_screen/game_end_flow.h"

#include "cpu_game/context/game_screen_services.h"
#include "cpu_game/context/local_game_context.h"
#include "results/summary/summary_popup_view_model.h"

#include <QScopeGuard>

namespace Chess::CpuGame {
namespace {

using Results::Outcome;

constexpr auto PopupTag = Results::SummaryPopupViewModel::Tag;

std::optional<Outcome> OutcomeOf(Game::LabelType label) {
    switch (label) {
    case Game::LabelType::WIN:
        return Outcome::Win;
    case Game::LabelType::DRAW:
        return Outcome::Draw;
    case Game::LabelType::LOSE:
        return Outcome::Lose;
    default:
        // Other labels have no outcome, and the caller then shows no popup.
        return std::nullopt;
    }
}

} // namespace

GameEndFlow::GameEndFlow(Game::ChessGame& game, const Game::GameEndStrings& endStrings,
                         GameScreenServices& services, std::function<void()> onAnalysisClick)
    : _game(game), _endStrings(endStrings), _services(services),
      _onAnalysisClick(std::move(onAnalysisClick)) {
    services.Saved.StoreBestCpuWonOrDraw();
    Observe(game.Events(), &Game::GameEventsComponent::winEvent, [this] { _isGameWon = true; });
    Observe(game.Ending(), &Game::GameEndingLogic::endGameEvent, [this] { Forget(HandleEndGameAction()); });
}

Task<> GameEndFlow::HandleEndGameAction() {
    if (_isRematchPaid) {
        co_return;
    }
    _services.Prefs.CPUGameOver.Set(true);
    if (_popupData) {
        _services.Ui.ShowPopup(PopupTag, _popupData->WithReappear());
        co_return;
    }
    // Until the ad and the delay are over there is no popup data yet, so this flag is what turns a
    // second end event away.
    if (std::exchange(_isEnding, true)) {
        co_return;
    }
    const auto allowAnother = Finally([this] { _isEnding = false; });
    co_await _services.Ads.ShowInterstitialAdAsync();

    if (_services.Tutorial.UpdateFirstTutorialStatus()) {
        _services.Activity.CpuFirstGameTutorialCompleted();
    }
    if (const auto outcome = OutcomeOf(_endStrings.Label)) {
        co_await ShowResult(MakePopupData(*outcome));
    }
}

Results::PopupData GameEndFlow::MakePopupData(Outcome outcome) {
    // The popup may be on screen for a moment longer than this game.
    const auto handler = [game = Lifetime()](auto action) {
        return [game, action] {
            if (!game.stop_requested()) {
                action();
            }
        };
    };
    return {
        .Result = outcome,
        .Data =
            Results::SummaryCPUData{
                .ShouldUnlockNewDifficulty = _services.Saved.ShouldUnlockNextDifficulty(),
                .IsLenLongEnoughForAnalysis = _services.ReviewSave.IsLenLongEnoughForAnalysis(_game.GetLen()),
                .Reason = _endStrings.TextReason,
            },
        .OnNewGamePressed = handler([this] { Forget(Rematch()); }),
        .OnAnalysisPressed = handler([this] { OnSummaryAnalysisClicked(); }),
        .OnOverlayPressed = handler([this] { Forget(GamePreview()); }),
    };
}

Task<> GameEndFlow::ShowResult(Results::PopupData data) {
    co_await _services.Time.Delay(SummaryShowDelay, Lifetime());
    // The player may have left during the delay, and the popup would then land on another screen.
    if (IsLeaving()) {
        co_return;
    }
    // Stored only when the popup is really shown, because its presence sends later end events down
    // the short path.
    _popupData = data;
    _services.Ui.ShowPopup(PopupTag, data);
    if (data.Result == Outcome::Win && _services.Saved.ShouldUnlockNextDifficulty()) {
        // With the saved level still at 4 this reports 5; Rematch raises the level itself, if the
        // player chooses that.
        _services.Activity.CpuDifficultyLevelUnlocked(_services.Saved.CPULevelValue() + 1);
    }
}

bool GameEndFlow::IsLeaving() const {
    return _services.Context.Navigation().IsLeavingScreen();
}

void GameEndFlow::ClosePopup() {
    if (_services.Ui.IsOpen(PopupTag)) {
        _services.Ui.ClosePopup(PopupTag);
    }
    // The game is told even if the popup had already gone.
    _game.OnPopupHide();
}

Task<> GameEndFlow::AskForRating() {
    if (_isGameWon && !_services.Rating.IsDone()) {
        co_await _services.Rating.TryShowRateAppAndWait();
    }
}

Task<> GameEndFlow::GamePreview() {
    co_await AskForRating();
    ClosePopup();
}

void GameEndFlow::OnSummaryAnalysisClicked() {
    ClosePopup();
    _onAnalysisClick();
}

Task<> GameEndFlow::Rematch() {
    if (_isRematchPaid) {
        co_return;
    }
    std::optional<Accounts::Transaction> fee = _services.Launcher.PayForGame();
    if (!fee) {
        co_return;
    }
    // Set before the first wait, so a second press during the rating question returns early and
    // takes no second fee.
    _isRematchPaid = true;
    // The energy is taken before the question and given back unless the game opens: also when the screen goes
    // while the store's review, which a yes opened, is still up. This flow then ends where it waits, and of
    // its code only this guard runs.
    auto giveBack = qScopeGuard([fee = *fee]() mutable { fee.Rollback(); });
    co_await AskForRating();
    if (IsLeaving()) {
        co_return;
    }
    // The fee is kept from here on. Nothing below waits, so the launch follows in the same run.
    giveBack.dismiss();

    if (_isGameWon) {
        // After a win the level goes up before Launch, which saves the settings of the new game.
        _services.Saved.IncreaseCpuLevel();
        _services.Launcher.ChooseLevel(_services.Saved.CPULevelValue());
    }
    _services.Skins.RestoreLastUnlockedSkinUsed();
    _services.Launcher.Launch();
}

} // namespace Chess::CpuGame
