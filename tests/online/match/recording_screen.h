/*
 * Turns the calls a match makes on its screen into a list of words, so that a test can compare a
 * whole course of events as one string. Moves are noted by their code and other events by a fixed
 * word, all in the order of arrival. The list grows until a test empties it.
 */
#pragma once

#include "online/match/session/delegates.h"

#include <QStringList>

namespace Chess::Testing {

using namespace Online;

/// Stands in for the game screen, and notes what matters to the tests; "|" ends a batch.
struct RecordingScreen final : IMatchMessageQueueDelegate, IMatchConnectionDelegate {
    QStringList Heard;
    // Stays White until the match names a colour, so it means something only after that call.
    Color OwnColor = Color::White;
    std::optional<CompleteGame> Result;
    // Runs inside the next move's handler and only once; a test has to set it again for another
    // move.
    std::function<void()> OnMove;

    void OnMessageCompleteGameDelegate(const CompleteGame& game) override {
        Heard << "complete";
        Result = game;
    }
    void OnMessageMoveDelegate(const Move& move) override {
        // Noted before the action runs, so a move whose action throws is still on record.
        Heard << move.Code;
        // The action is taken out before it is called. If it brings about another move, that one
        // finds OnMove empty and cannot start it again.
        if (const auto action = std::exchange(OnMove, nullptr)) {
            action();
        }
    }
    void OnMessageSetPlayerColorDelegate(Color color) override { OwnColor = color; }
    void OnMessageInitBoardDelegate(const InitBoard&) override { Heard << "board"; }
    void OnMessageGameFinishedDelegate() override { Heard << "finished"; }
    void OnMessageActivateGameDelegate() override { Heard << "active"; }
    void OnMessageShowSummaryDelegate(const ShowSummary&) override { Heard << "summary"; }
    void OnMessageMatchJoinFailedDelegate() override { Heard << "join failed"; }
    void OnMessageBatchCompletedDelegate() override { Heard << "|"; }
    void OnMatchConnectedDelegate() override { Heard << "connected"; }
    void OnMatchDisconnectedDelegate() override { Heard << "disconnected"; }

    // The handlers from here on leave no mark, so expected texts need not list these messages even
    // though the match sends them.
    void OnMessageSetAvailableMovesDelegate(const MovesList&) override {}
    void OnMessageSetSideToMoveDelegate(const SideToMove&) override {}
    void OnMessageSetDrawStateDelegate(const DrawState&) override {}
    void OnMessageSetPlayerDelegate(const Player&) override {}
    void OnMessageSetPlayerEloDelegate(const PlayerElo&) override {}
    void OnMessageSetOpponentDelegate(const Player&) override {}
    void OnMessageSetOpponentEloDelegate(const PlayerElo&) override {}
    void OnMessageSetPlayerClockStateDelegate(const ClockState&) override {}
    void OnMessageSetOpponentClockStateDelegate(const ClockState&) override {}
    void OnMessagePlayerTournamentProgressDelegate(const PlayerTournamentProgress&) override {}
    void OnMessageUpdateSaveDelegate(const UpdateSave&) override {}
    void OnMessageAwaitingPlayersDelegate() override {}
    void OnMessageShowHintDelegate(const ShowHint&) override {}
    void OnMessageErrorHintDelegate() override {}
    void OnMessageHighlightDelegate(const Highlight&) override {}
    void OnMessageRevokeHighlightDelegate(const RevokeHighlight&) override {}
};

} // namespace Chess::Testing
