#pragma once

#include "online/screens/context/generic_online_context_state.h"
#include "results/summary/popup_data.h"
#include "shop/currency_panel/currency_header_holds.h"
#include "ui/framework/view/hand_over.h"

namespace Chess::Online {

/// For the statistics a game without a result, and one that the player quit, are losses.
Results::Outcome OutcomeOf(const std::optional<CompleteGame>& game);

/// What a mode tells the one game screen. `QuickGameContextState` is the example.
///
/// The screen pays the rewards and refunds the fee, and this base runs the result popup: opening it again,
/// closing it, and asking for a rating after a win. A mode records the result and says where to go.
class GenericGameContextState : public GenericOnlineContextState {
public:
    using Action = std::function<void()>;
    using GenericOnlineContextState::GenericOnlineContextState;

    ChessScreen OnEnter() override;
    void OnLeave() override;
    bool CanShowAdBanner() const override { return true; }
    bool CanShowNotifications() const override { return false; }

    /// These are for the screen. Without a game, the player has quit.
    void HandleCompletedGame(const std::optional<CompleteGame>& game);
    /// A game that the server lost and could not find again: it has no result, its fee has come back, and it
    /// counts for nothing.
    void HandleVoidGame();
    /// The popup of the completed game; there is none for a game without a result.
    void ShowResultPopup(Action onAnalysisRequested);
    /// Does nothing before the popup has been shown once.
    void ReappearSummaryPopup(Action onAnalysisRequested, bool isAnalysisActive);
    void RequestBackFromGame();
    /// Once, as the game begins.
    virtual void IncrementGamesPlayed() { LogCall("IncrementGamesPlayed"); }
    /// Whether the game's experience goes to the Book.
    virtual bool GrantsExperience() const { return true; }

protected:
    struct SummaryPopup {
        QString Tag;
        HandOver Data;
    };
    enum class SummaryButton { NewGame, Close, Analysis };

    /// Once for each game, as it ends.
    virtual void RecordResult(const std::optional<CompleteGame>& game) = 0;
    /// Takes back what the mode counted as the game began.
    virtual void ForgetGame() {}
    virtual void LeaveGame() = 0;

    /// By default the usual popup. The data holds an `OnlineProgressData`, and handlers that close the popup.
    virtual SummaryPopup DescribeSummaryPopup(Results::PopupData data);
    /// Awaited each time before the popup is described.
    virtual Task<> PrepareSummaryPopup() { return CompletedTask(); }
    /// Whether the rating question, if it is due, comes between this button and its action.
    virtual bool AsksForRating(const Results::PopupData& data, SummaryButton /*button*/) const {
        return data.Result == Results::Outcome::Win;
    }
    virtual void StartNewGame() { RequestBackFromGame(); }

    /// There from `RecordResult` on, unless the player quit.
    const std::optional<CompleteGame>& CompletedGame() const { return _completeGame; }
    /// Counts the game in a room's statistics, and updates the player's highlights.
    void RecordInRoom(const QString& roomId, Results::Outcome outcome);
    void LogCall(const char* operation) const;

private:
    Task<> OpenSummaryPopup(bool reappear, bool isAnalysisActive, Action onAnalysisRequested);
    Task<> AnswerSummaryPopup(bool asksForRating, Action action);
    void CloseSummaryPopup();
    int RewardFor(Results::Outcome outcome) const;
    void SetCurrencyHeadersInUse(bool areInUse);

    std::optional<CompleteGame> _completeGame;
    QString _currentSummaryTag;
    bool _isOpeningSummary = false;
    Shop::CurrencyHeaderHold _headers;
};

} // namespace Chess::Online
