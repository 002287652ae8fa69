#pragma once

#include "game/model/chess_game.h"
#include "results/summary/popup_data.h"

namespace Chess::CpuGame {

struct GameScreenServices;

/// What follows the end of a game: the ad, the result popup, and the popup's three answers.
class GameEndFlow : public LifetimeOwner {
public:
    static constexpr Duration SummaryShowDelay = 700ms;

    GameEndFlow(Game::ChessGame& game, const Game::GameEndStrings& endStrings, GameScreenServices& services,
                std::function<void()> onAnalysisClick);

    /// The player is leaving: nothing more is shown.
    void Abandon() { RenewLifetime(); }

private:
    Task<> HandleEndGameAction();
    Results::PopupData MakePopupData(Results::Outcome outcome);
    Task<> ShowResult(Results::PopupData data);
    void ClosePopup();
    /// A change of screen has begun, such as a friend's challenge accepted: nothing more is shown, and no
    /// other game opens over the next screen.
    bool IsLeaving() const;

    Task<> GamePreview();
    void OnSummaryAnalysisClicked();
    Task<> Rematch();
    /// After a win, once in a run.
    Task<> AskForRating();

    Game::ChessGame& _game;
    const Game::GameEndStrings& _endStrings;
    GameScreenServices& _services;
    const std::function<void()> _onAnalysisClick;
    /// Set once the popup has been shown.
    std::optional<Results::PopupData> _popupData;
    bool _isGameWon = false;
    /// An end event while the ad or the delay of the first popup is still running would show a second popup
    /// over the first, and report the game twice.
    bool _isEnding = false;
    /// A second tap on the rematch would charge again; and once the next game is paid for, no popup of this
    /// one comes back.
    bool _isRematchPaid = false;
};

} // namespace Chess::CpuGame
