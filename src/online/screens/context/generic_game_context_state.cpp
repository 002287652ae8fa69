/*
 * Runs a game's stay on the game screen, from setting the player's status to recording the result
 * and showing the summary popup. The screen reports the end through HandleCompletedGame or
 * HandleVoidGame, and only then asks for the popup, which is built from the stored game. _visit
 * spans one stay: OnEnter restarts it and OnLeave cancels it, and popup work that is still waiting
 * checks it before going on. _currentSummaryTag remembers the last popup shown, so that it can be
 * closed or shown again.
 */
#include "online/screens/context/generic_game_context_state.h"

#include "account/signed_in/account.h"
#include "account/storage/stats.h"
#include "core/log/log.h"
#include "results/summary/summary_popup_view_model.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "shop/rate_app/rate_app.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Online {

using Results::Outcome;

namespace {

// Started without being awaited, so it may outlast the state that began it; for that reason it
// takes the services and not the state. When the account yields no highlights, nothing is updated.
Task<> UpdateHighlights(Accounts::Account& account, Accounts::Stats& stats) {
    if (Accounts::Highlights* highlights = co_await account.Highlights()) {
        highlights->UpdateFromStats(stats);
    }
}

/// The moves of the player who mated: the last move of the game was theirs.
std::optional<int> MovesToMate(const std::optional<CompleteGame>& game) {
    if (!game || !game->IsWin() || game->ResultGenesis != CompleteGame::ResultGenesisType::Checkmate) {
        return std::nullopt;
    }
    // Len holds the half moves separated by spaces. Rounding up gives the winner's count for
    // either side: 7 half moves end with White's 4th move, (7 + 1) / 2 = 4, and 8 end with Black's
    // 4th, 9 / 2 = 4. An empty record gives no count rather than 0, which would otherwise stand as
    // an unbeatable minimum.
    const auto halfMoves = game->Len.split(' ', Qt::SkipEmptyParts).size();
    return halfMoves > 0 ? std::optional(static_cast<int>((halfMoves + 1) / 2)) : std::nullopt;
}

const char* PopupOperation(Outcome outcome) {
    return outcome == Outcome::Win    ? "ShowWinPopup"
           : outcome == Outcome::Draw ? "ShowDrawPopup"
                                      : "ShowLostPopup";
}

} // namespace

Outcome OutcomeOf(const std::optional<CompleteGame>& game) {
    if (game && game->IsDraw()) {
        return Outcome::Draw;
    }
    return game && game->IsWin() ? Outcome::Win : Outcome::Lose;
}

ChessScreen GenericGameContextState::OnEnter() {
    Log::Info("enter", this);
    _visit.Restart();
    SetCurrencyHeadersInUse(false);
    SetOnlineStatusPlaying();
    return ChessScreen::GenericOnlineGame;
}

void GenericGameContextState::OnLeave() {
    // Cancelled first, so that popup handlers and openings still waiting do nothing while the rest
    // is taken down. The next line needs a match in the data.
    _visit.Cancel();
    Data().Match->Leave();
    Data().Opponent->Invalidate();
    SetCurrencyHeadersInUse(true);
    SetOnlineStatusAvailableToPlay();
    Log::Info("leave", this);
}

void GenericGameContextState::HandleCompletedGame(const std::optional<CompleteGame>& game) {
    LogCall("HandleCompletedGame");
    // Stored before RecordResult, because RecordInRoom reads it to count the moves to mate.
    _completeGame = game;
    RecordResult(game);
}

void GenericGameContextState::HandleVoidGame() {
    LogCall("HandleVoidGame");
    ForgetGame();
}

void GenericGameContextState::ShowResultPopup(Action onAnalysisRequested) {
    if (!_completeGame || _completeGame->IsNoResult()) {
        return LogCall("ShowNoResultPopup");
    }
    Forget(OpenSummaryPopup(false, _completeGame->CanGameBeAnalyzed(), std::move(onAnalysisRequested)));
}

void GenericGameContextState::ReappearSummaryPopup(Action onAnalysisRequested, bool isAnalysisActive) {
    LogCall("ReappearSummaryPopup");
    // The tag is set only once a popup has been described, which takes a completed game; past this
    // test _completeGame therefore holds a value. Closing the popup keeps the tag, so a closed
    // popup can come back.
    if (!_currentSummaryTag.isEmpty()) {
        Forget(OpenSummaryPopup(true, isAnalysisActive, std::move(onAnalysisRequested)));
    }
}

void GenericGameContextState::RequestBackFromGame() {
    // A request that arrives after the state was left, such as a second press, must not leave the
    // game again.
    if (!_visit.IsCanceled()) {
        LogCall("RequestBackFromGame");
        CloseSummaryPopup();
        LeaveGame();
    }
}

auto GenericGameContextState::DescribeSummaryPopup(Results::PopupData data) -> SummaryPopup {
    return {Results::SummaryPopupViewModel::Tag, std::move(data)};
}

void GenericGameContextState::RecordInRoom(const QString& roomId, Outcome outcome) {
    if (outcome == Outcome::Win) {
        _mode.Stats.IncrementWinForRoom(roomId);
        if (const auto moves = MovesToMate(_completeGame)) {
            _mode.Stats.IncrementMinMovesToMateForRoom(roomId, *moves);
        }
    } else if (outcome == Outcome::Draw) {
        _mode.Stats.IncrementDrawForRoom(roomId);
    } else {
        _mode.Stats.IncrementLossForRoom(roomId);
    }
    Forget(UpdateHighlights(_mode.Account, _mode.Stats));
}

void GenericGameContextState::LogCall(const char* operation) const {
    Log::Info([&] { return Format("{0}: {1}()", LogPrefix(this).Text(), operation); });
}

Task<> GenericGameContextState::OpenSummaryPopup(bool reappear, bool isAnalysisActive,
                                                 Action onAnalysisRequested) {
    // A second request while the first still waits in PrepareSummaryPopup is dropped. The guard
    // below is made only after this test; made earlier, the dropped call would clear the flag of
    // the one still running.
    if (std::exchange(_isOpeningSummary, true)) {
        co_return;
    }
    const auto done = Finally([this] { _isOpeningSummary = false; });
    co_await PrepareSummaryPopup();
    // The state may have been left during the wait. Throwing here ends the task before any popup
    // opens, and the guard still resets the flag.
    ThrowIfCanceled(_visit.Token());

    const Outcome outcome = OutcomeOf(_completeGame);
    LogCall(PopupOperation(outcome));
    Results::PopupData data{
        outcome,
        Results::OnlineProgressData{Data().MatchSummary, _completeGame->ResultGenesis, RewardFor(outcome)},
        isAnalysisActive, reappear};
    // Whether to ask for a rating is settled now, while data is whole; it is moved away below.
    // Each handler keeps the token of this visit, so a later restart of _visit does not revive it.
    const auto handler = [&](SummaryButton button, Action action) -> Action {
        return
            [this, visit = _visit.Token(), asks = AsksForRating(data, button), action = std::move(action)] {
                if (!visit.stop_requested()) {
                    Forget(AnswerSummaryPopup(asks, action));
                }
            };
    };
    data.OnNewGamePressed = handler(SummaryButton::NewGame, [this] { StartNewGame(); });
    data.OnOverlayPressed = handler(SummaryButton::Close, {});
    data.OnAnalysisPressed = handler(SummaryButton::Analysis, std::move(onAnalysisRequested));

    SummaryPopup popup = DescribeSummaryPopup(std::move(data));
    _currentSummaryTag = popup.Tag;
    _mode.Ui.ShowPopup(popup.Tag, std::move(popup.Data));
}

Task<> GenericGameContextState::AnswerSummaryPopup(bool asksForRating, Action action) {
    CloseSummaryPopup();
    if (asksForRating) {
        co_await _mode.RateApp.TryShowRateAppAndWait();
    }
    // Checked again because the player may have left the game while the rating question was open.
    // The Close button passes an empty action, which ends here.
    if (action && !_visit.IsCanceled()) {
        action();
    }
}

void GenericGameContextState::CloseSummaryPopup() {
    if (_mode.Ui.IsOpen(_currentSummaryTag)) {
        _mode.Ui.ClosePopup(_currentSummaryTag);
    }
}

int GenericGameContextState::RewardFor(Outcome outcome) const {
    // A loss also picks the draw transaction here, but the next line turns it into 0, as it does a
    // missing transaction.
    const auto& reward = outcome == Outcome::Win ? Data().RewardWinTransaction : Data().RewardDrawTransaction;
    return reward && outcome != Outcome::Lose ? reward->Amount().Gold : 0;
}

void GenericGameContextState::SetCurrencyHeadersInUse(bool areInUse) {
    if (areInUse) {
        // The logic is inverted: a hold is kept while the headers are not in use, and releasing it
        // gives them back.
        _headers.Release();
    } else {
        _headers = _mode.CurrencyPanel.HoldHeaders();
    }
    _mode.Bundle.Put(BundleKey::EnergyCurrencyHeaderActive, areInUse);
}

} // namespace Chess::Online
