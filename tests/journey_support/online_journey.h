#pragma once

#include "backend_support/test_match_player.h"
#include "journey_support/journey.h"

namespace Chess::Testing {

/// A journey with online games against a scripted opponent, in any mode.
///
///     Start();
///     Tap("playButton");      // whatever opens the mode's matchmaking
///     MeetOpponent({{"tournament_id", id}});
///     WinOnlineGame();
///     Tap("newGameButton");
class OnlineJourney : public Journey {
protected:
    /// Registers with the game's backend when first asked for.
    TestMatchPlayer& Opponent();

    /// From anywhere, through the list of rooms and matchmaking, into a game.
    void StartQuickGame(const QString& roomId = "pawn");
    void OpenRooms();
    void EnterRoom(const QString& roomId);
    /// Once matchmaking opens, the opponent searches with this ticket. Done when the game screen shows.
    void MeetOpponent(const Json& ticket);
    /// The same, done at the start of the "versus" pause.
    void PairWithOpponent(const Json& ticket);

    bool PlaysWhite() { return !Opponent().IsWhite(); }
    /// Such as "e2e4 e7e5", going on from the moves so far. The player's are tapped, the opponent's sent.
    void PlayMoves(const QString& moves);
    void WaitForOwnTurn();
    /// Plays a move for the opponent if it is their turn at the start.
    void GetTheMove();
    /// The board on screen, as the first field of a FEN.
    QString Position();
    /// An entry of the game's menu: "draw", "surrender" or "quit".
    void ChooseFromMenu(const QString& action);

    /// Each ends the running game, and waits for the popup of that name.
    void WinOnlineGame(const QString& popup = "SummaryPopupView");
    void DrawOnlineGame(const QString& popup = "SummaryPopupView");
    void LoseOnlineGame(const QString& popup = "SummaryPopupView");

private:
    std::optional<BackendCaller> _caller;
    std::optional<TestMatchPlayer> _opponent;
    int _movesPlayed = 0;
};

} // namespace Chess::Testing
