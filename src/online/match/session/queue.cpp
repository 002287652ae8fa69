/*
 * Keeps a match's messages in order and hands them to whoever listens. Enqueue stores an envelope,
 * and one marked ExecuteQueue sets off ProcessAll, which drains the queue. The matchmaking
 * delegate hears its few kinds first, then the match delegate hears the envelope; while there is
 * no match delegate, envelopes are postponed, and SetMatchDelegate replays them. Delegates may
 * call back into the queue, so its state is read afresh after they have been told.
 */
#include "online/match/session/queue.h"

#include "core/log/log.h"
#include "runtime/errors.h"
#include "runtime/format.h"

namespace Chess::Online {

namespace {

// The queue must not be empty. The envelope is moved out before anyone hears of it, so a delegate
// may clear the queue meanwhile without destroying the message being handled.
MessageEnvelope TakeFirst(std::deque<MessageEnvelope>& envelopes) {
    MessageEnvelope first = std::move(envelopes.front());
    envelopes.pop_front();
    return first;
}

/// Kinds of the protocol that the game takes no action on: the server may send them, and each is only logged
/// as ignored. A failed hint is not among them, since its gold goes back.
bool IsUnhandled(MessageType type) {
    using enum MessageType;
    // Relies on the order of the enum: a kind added between the two errors would be logged as
    // ignored too.
    return type == ShowMoveAnalysis || type == MarkEndTurn ||
           (type >= ErrorNotAParticipant && type <= ErrorConfirmReadiness);
}

} // namespace

void Queue::Enqueue(MessageEnvelope envelope) {
    Log::Info([&] { return "Enqueue(): MessageType." + envelope.Name(); }, this);
    // Dropped for good, not postponed.
    if (_isCancelled) {
        return;
    }
    // Unmarked envelopes wait for a marked one. Three unmarked and then a marked one are delivered
    // together, in order, with one report of the batch's end.
    if (_queue.emplace_back(std::move(envelope)).ExecuteQueue) {
        CallAndReport([this] { ProcessAll(); });
    }
}

void Queue::SetMatchDelegate(IMatchMessageQueueDelegate* delegate) {
    Log::Info(
        [&] { return "setting match delegate: " + (delegate ? LogPrefix(delegate).Text() : QString()); },
        this);
    _queue.clear();
    // Any call lifts an earlier Cancel, even one that only detaches.
    _isCancelled = false;
    _matchDelegate = delegate;
    // The delegate is tested each round because a replayed message may make it detach. What is
    // left then stays postponed for the next one.
    while (_matchDelegate && !_postponedQueue.empty()) {
        MessageEnvelope envelope = TakeFirst(_postponedQueue);
        Log::Info([&] { return "enqueueing postponed message: " + envelope.Name(); }, this);
        Enqueue(std::move(envelope));
    }
}

// Also stops a ProcessAll under way, which tests the flag before each envelope. Postponed
// envelopes are kept; Dispose clears those.
void Queue::Cancel() {
    _isCancelled = true;
    _queue.clear();
}

void Queue::Dispose() {
    // With no delegate this replays nothing, so the postponed envelopes can be thrown away below
    // unheard.
    SetMatchDelegate(nullptr);
    MatchmakingDelegate = nullptr;
    _postponedQueue.clear();
}

void Queue::ProcessAll() {
    while (!_isCancelled && !_queue.empty()) {
        MessageEnvelope envelope = TakeFirst(_queue);
        LogArrival(envelope);
        // Comes first because postponing moves the envelope away. If the search attaches a match
        // delegate during this call, that one hears the older postponed messages and then this
        // envelope, so the order holds.
        if (MatchmakingDelegate) {
            TellMatchmaking(envelope);
        }
        if (_matchDelegate) {
            TellMatch(envelope);
        } else {
            Log::Info([&] { return "postponing message for match delegate to handle: " + envelope.Name(); },
                      this);
            _postponedQueue.push_back(std::move(envelope));
        }
    }
    // Tested again, as a delegate may have cancelled or detached during the loop. Postponed
    // envelopes alone report no end of a batch.
    if (!_isCancelled && _matchDelegate) {
        _matchDelegate->OnMessageBatchCompletedDelegate();
    }
}

void Queue::LogArrival(const MessageEnvelope& envelope) const {
    const auto name = [&] { return "MessageType." + envelope.Name(); };
    // Relies on SetPlayerColor being the first known kind and BatchComplete the last. This only
    // logs: an unsupported envelope still goes on, and the default cases pass over it.
    if (envelope.Type < MessageType::SetPlayerColor || envelope.Type > MessageType::BatchComplete) {
        Log::Error("_processNext(): Unsupported message type: " + name(), this);
    } else if (IsUnhandled(envelope.Type)) {
        Log::Warning(name() + ": ignored, the game takes no action on this kind", this);
    } else {
        Log::Info([&] { return name() + ": received"; }, this);
    }
}

void Queue::TellMatchmaking(const MessageEnvelope& envelope) {
    switch (envelope.Type) {
    case MessageType::ActivateGame:
    case MessageType::StateActive:
        return MatchmakingDelegate->OnMessageActivateGameDelegate();
    case MessageType::CompleteGame:
        return MatchmakingDelegate->OnMessageCompleteGameDelegate(envelope.Unpack<CompleteGame>());
    case MessageType::SetOpponentElo:
        return MatchmakingDelegate->OnMessageSetOpponentEloDelegate(envelope.Unpack<PlayerElo>());
    default:
        return;
    }
}

// Each case must unpack the type that was packed for its kind. SetPlayer and SetOpponent share
// Player, for example, and differ only in the method called.
void Queue::TellMatch(const MessageEnvelope& envelope) {
    IMatchMessageQueueDelegate& match = *_matchDelegate;
    switch (envelope.Type) {
    case MessageType::SetPlayerColor:
        return match.OnMessageSetPlayerColorDelegate(envelope.Unpack<Color>());
    case MessageType::ActivateGame:
    case MessageType::StateActive:
        return match.OnMessageActivateGameDelegate();
    case MessageType::CompleteGame:
        return match.OnMessageCompleteGameDelegate(envelope.Unpack<CompleteGame>());
    case MessageType::Move:
        return match.OnMessageMoveDelegate(envelope.Unpack<Move>());
    case MessageType::SetSideToMove:
        return match.OnMessageSetSideToMoveDelegate(envelope.Unpack<SideToMove>());
    case MessageType::InitBoard:
        return match.OnMessageInitBoardDelegate(envelope.Unpack<InitBoard>());
    case MessageType::SetDrawState:
        return match.OnMessageSetDrawStateDelegate(envelope.Unpack<DrawState>());
    case MessageType::SetPlayer:
        return match.OnMessageSetPlayerDelegate(envelope.Unpack<Player>());
    case MessageType::SetOpponent:
        return match.OnMessageSetOpponentDelegate(envelope.Unpack<Player>());
    case MessageType::SetPlayerElo:
        return match.OnMessageSetPlayerEloDelegate(envelope.Unpack<PlayerElo>());
    case MessageType::SetOpponentElo:
        return match.OnMessageSetOpponentEloDelegate(envelope.Unpack<PlayerElo>());
    case MessageType::SetPlayerClockState:
        return match.OnMessageSetPlayerClockStateDelegate(envelope.Unpack<ClockState>());
    case MessageType::SetOpponentClockState:
        return match.OnMessageSetOpponentClockStateDelegate(envelope.Unpack<ClockState>());
    case MessageType::Highlight:
        return match.OnMessageHighlightDelegate(envelope.Unpack<Highlight>());
    case MessageType::RevokeHighlight:
        return match.OnMessageRevokeHighlightDelegate(envelope.Unpack<RevokeHighlight>());
    case MessageType::ShowHint:
        return match.OnMessageShowHintDelegate(envelope.Unpack<ShowHint>());
    case MessageType::ErrorHint:
        // The one refusal that a screen hears: the player has paid for a hint that will not come.
        return match.OnMessageErrorHintDelegate();
    case MessageType::SetPlayerTournamentProgress:
        return match.OnMessagePlayerTournamentProgressDelegate(envelope.Unpack<PlayerTournamentProgress>());
    case MessageType::ShowSummary:
        match.OnMessageShowSummaryDelegate(envelope.Unpack<ShowSummary>());
        // The screen may detach itself while it handles the summary, so the member is read again
        // here instead of using the reference taken above.
        return _matchDelegate ? _matchDelegate->OnMessageGameFinishedDelegate() : void();
    case MessageType::UpdateSave:
        return match.OnMessageUpdateSaveDelegate(envelope.Unpack<UpdateSave>());
    case MessageType::SetAvailableMoves:
        return match.OnMessageSetAvailableMovesDelegate(envelope.Unpack<MovesList>());
    case MessageType::StateAwaitingPlayers:
        return match.OnMessageAwaitingPlayersDelegate();
    default:
        return;
    }
}

} // namespace Chess::Online
