/*
 * Carries one match event as a type and a variant payload, so that a single callback can deliver
 * all kinds. The type tells the reader which alternative to unpack. Nothing here checks that
 * pairing, so whoever raises an envelope and whoever reads it must agree.
 */
#pragma once

#include "core/rooms/clock_state.h"
#include "online/match/types/complete_game.h"
#include "online/match/types/game_state.h"
#include "online/match/types/move.h"
#include "online/match/types/player.h"
#include "online/match/types/show_summary.h"

#include <variant>

namespace Chess::Online {

/// One piece of news about a match, on its way to a screen.
struct MessageEnvelope {
    enum class MessageType {
        SetPlayerColor,
        ActivateGame,
        CompleteGame,
        Move,
        SetSideToMove,
        InitBoard,
        SetDrawState,
        // `SetPlayer` and `SetOpponent` both hold a `Player`; the type tells which side is meant.
        SetPlayer,
        SetOpponent,
        SetPlayerElo,
        SetPlayerClockState,
        SetOpponentClockState,
        SetOpponentElo,
        Highlight,
        RevokeHighlight,
        ShowHint,
        ShowMoveAnalysis,
        MarkEndTurn,
        SetPlayerTournamentProgress,
        ShowSummary,
        UpdateSave,
        SetAvailableMoves,
        // `ProtobufProcessor` raises the errors without a payload; their detail goes to the log.
        ErrorNotAParticipant,
        ErrorRequestRejected,
        ErrorRequestNotSupported,
        ErrorAcceptDraw,
        ErrorMakeMove,
        ErrorSurrender,
        ErrorProposeDraw,
        ErrorRejectDraw,
        ErrorConfirmReadiness,
        ErrorHint,
        StateActive,
        StateAwaitingPlayers,
        // Ends a record, and is the type for which `ProtobufProcessor` sets `ExecuteQueue`.
        BatchComplete,
    };
    using Payload = std::variant<std::monostate, Color, CompleteGame, Move, SideToMove, InitBoard, DrawState,
                                 Player, PlayerElo, ClockState, Highlight, RevokeHighlight, ShowHint,
                                 PlayerTournamentProgress, ShowSummary, UpdateSave, MovesList>;

    MessageType Type = MessageType::BatchComplete;
    Payload Value;
    /// Makes the queue run all that it holds.
    bool ExecuteQueue = false;

    /// Raises `std::bad_variant_access` for a payload of another type.
    template <class M>
    const M& Unpack() const {
        return std::get<M>(Value);
    }

    QString Name() const;
};

using MessageType = MessageEnvelope::MessageType;

} // namespace Chess::Online
