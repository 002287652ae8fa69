#pragma once

// Those who hear of a match. Each must detach itself before it goes.

#include "online/match/protocol/message_envelope.h"

namespace Chess::Online {

/// The game screen.
class IMatchMessageQueueDelegate {
public:
    virtual void OnMessageCompleteGameDelegate(const CompleteGame& game) = 0;
    virtual void OnMessageMoveDelegate(const Move& move) = 0;
    virtual void OnMessageInitBoardDelegate(const InitBoard& board) = 0;
    virtual void OnMessageGameFinishedDelegate() = 0;
    virtual void OnMessageSetPlayerColorDelegate(Color color) = 0;
    virtual void OnMessageActivateGameDelegate() = 0;
    virtual void OnMessageSetAvailableMovesDelegate(const MovesList& moves) = 0;
    virtual void OnMessageSetSideToMoveDelegate(const SideToMove& side) = 0;
    virtual void OnMessageSetDrawStateDelegate(const DrawState& draw) = 0;
    virtual void OnMessageSetPlayerDelegate(const Player& player) = 0;
    virtual void OnMessageSetPlayerEloDelegate(const PlayerElo& elo) = 0;
    virtual void OnMessageSetOpponentDelegate(const Player& opponent) = 0;
    virtual void OnMessageSetOpponentEloDelegate(const PlayerElo& elo) = 0;
    virtual void OnMessageSetPlayerClockStateDelegate(const ClockState& clock) = 0;
    virtual void OnMessageSetOpponentClockStateDelegate(const ClockState& clock) = 0;
    virtual void OnMessagePlayerTournamentProgressDelegate(const PlayerTournamentProgress& progress) = 0;
    virtual void OnMessageUpdateSaveDelegate(const UpdateSave& save) = 0;
    virtual void OnMessageAwaitingPlayersDelegate() = 0;
    virtual void OnMessageShowSummaryDelegate(const ShowSummary& summary) = 0;
    virtual void OnMessageShowHintDelegate(const ShowHint& hint) = 0;
    /// The hint that was asked for won't come.
    virtual void OnMessageErrorHintDelegate() = 0;
    /// The match can't be joined, nor found in the archive.
    virtual void OnMessageMatchJoinFailedDelegate() = 0;
    virtual void OnMessageHighlightDelegate(const Highlight& highlight) = 0;
    virtual void OnMessageRevokeHighlightDelegate(const RevokeHighlight& revocation) = 0;
    /// The queue has run empty.
    virtual void OnMessageBatchCompletedDelegate() = 0;

protected:
    ~IMatchMessageQueueDelegate() = default;
};

/// The search, which waits for the game to begin.
class IMatchmakingMessageQueueDelegate {
public:
    virtual void OnMessageCompleteGameDelegate(const CompleteGame& game) = 0;
    virtual void OnMessageActivateGameDelegate() = 0;
    virtual void OnMessageSetOpponentEloDelegate(const PlayerElo& elo) = 0;

protected:
    ~IMatchmakingMessageQueueDelegate() = default;
};

class IMatchConnectionDelegate {
public:
    virtual void OnMatchConnectedDelegate() = 0;
    virtual void OnMatchDisconnectedDelegate() = 0;

protected:
    ~IMatchConnectionDelegate() = default;
};

} // namespace Chess::Online
