/*
 * Decodes a match's records and raises them as envelopes through `OnMessageReceived`. `Process`
 * checks the match id, parses the bytes by opcode and passes each action or error down through
 * switches that end in `Raise`. `ProcessArchivedGame` makes its envelopes from a stored game
 * instead. The player's color, the last available moves and the completed flag are kept between
 * records and shape how later actions are read. The game state, which names the color, therefore
 * has to come before the actions about players.
 */
#include "online/match/protocol/protobuf_processor.h"

#include "core/log/log.h"
#include "online/protocol/match_records.h"
#include "online/protocol/socket_records.h"
#include "platform/crash_reporter.h"
#include "runtime/format.h"

#include <google/protobuf/util/json_util.h>

namespace Chess::Online {

namespace {

using Wire::Rts;

template <class Message>
Message Parse(const QByteArray& bytes) {
    Message message;
    if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        throw MalformedMessageException(Format("The data is no {0}", message.GetTypeName()));
    }
    return message;
}

// Calling an empty `std::function` throws `std::bad_function_call`, so a callback that nobody set
// is skipped.
void Notify(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}

// Looks only at the branches of the steps; the move's own code is left to the caller.
bool HasBranch(const Move& move, const QString& code) {
    const auto hasBranch = [&](const Move::Step& step) {
        return std::ranges::count(step.Branches, code, &Move::Code) > 0;
    };
    return std::ranges::any_of(move.Steps, hasBranch);
}

/// The move of that code, or else the first whose branches hold it (a promotion, found as its plain move).
std::vector<Move>::const_iterator FindBestMove(const std::vector<Move>& moves, const QString& code) {
    // An exact code wins even over an earlier move that has it as a branch: if the first move has
    // a branch `b` and the second is `b` itself, the second is found.
    const auto exact = std::ranges::find(moves, code, &Move::Code);
    return exact != moves.end()
               ? exact
               : std::ranges::find_if(moves, [&](const Move& each) { return HasBranch(each, code); });
}

// The profile with the owner's id is the player, any other the opponent. With owner `u1` and
// profiles `u1` and `u2`, `true` finds `u1` and `false` finds `u2`. Key 1 means Black, and any
// other key White.
Player FindPlayer(const ArchivedGameData& game, bool isOwner) {
    for (const auto& [color, profile] : game.Players) {
        if ((profile.UserId == game.OwnerId) == isOwner) {
            return {color == 1 ? Color::Black : Color::White,
                    profile.UserId,
                    profile.Name,
                    profile.Vip,
                    profile.AvatarId,
                    profile.CountryCode};
        }
    }
    throw MalformedMessageException("The archived game lacks a player");
}

// Takes the text as moves split by single spaces, so n moves hold n - 1 spaces. One space means
// two moves, and White is next; no space means one move, and Black is next. Empty text has no
// space either, which is why it needs its own test to give White.
Color SideToMoveAfter(const QString& len) {
    return len.isEmpty() || len.count(' ') % 2 == 1 ? Color::White : Color::Black;
}

} // namespace

// A record of another match raises nothing at all, while one with an opcode not handled here still
// raises `BatchComplete`.
void ProtobufProcessor::Process(const MatchState& matchState, const QString& ticketMatchId) {
    if (!IsOfThisMatch(matchState, ticketMatchId)) {
        return;
    }
    if (matchState.OpCode == Rts::OPCODE_ERRORS) {
        ProcessError(Parse<Rts::Error>(matchState.State));
    } else if (matchState.OpCode == Rts::OPCODE_ACTIONS) {
        const auto batch = Parse<Rts::Actions>(matchState.State);
        // Order matters: an action may rely on the color or the moves that an earlier one in the
        // same batch has set.
        for (const Rts::Action& action : batch.actions()) {
            ProcessAction(action);
        }
    }
    // Skipped when parsing throws, so a malformed record doesn't make the queue run.
    Raise(MessageType::BatchComplete);
}

void ProtobufProcessor::ProcessArchivedGame(const ArchivedGameData& gameData) {
    const Player player = FindPlayer(gameData, true);
    const Player opponent = FindPlayer(gameData, false);
    Raise(MessageType::SetPlayer, player);
    Raise(MessageType::SetOpponent, opponent);
    Raise(MessageType::SetSideToMove, SideToMove{player.PlayerColor, SideToMoveAfter(gameData.Len)});
    Raise(MessageType::SetDrawState, DrawState{});
    Raise(MessageType::UpdateSave, UpdateSave{gameData.Len, gameData.Fen});
    // The stored result numbers are cast as they are, so they must follow the numbering of these
    // enums.
    Raise(MessageType::CompleteGame,
          CompleteGame{gameData.Fen, gameData.Len, static_cast<CompleteGame::ResultType>(gameData.Result),
                       static_cast<CompleteGame::ResultGenesisType>(gameData.ResultGenesis),
                       player.PlayerColor});
    // Or every later reconnection would replay it, and count the game again.
    Notify(OnGameFinished);
    RaiseStoppedClocks(FreezeReasonType::Undefined);
    Raise(MessageType::ShowSummary, ShowSummary());
    Raise(MessageType::BatchComplete);
}

// An empty ticket id matches nothing, not even a record whose own id is empty.
bool ProtobufProcessor::IsOfThisMatch(const MatchState& matchState, const QString& ticketMatchId) const {
    if (!ticketMatchId.isEmpty() && matchState.MatchId == ticketMatchId) {
        return true;
    }
    const QString problem = "Nakama match Id and ticket match Id are not equal.";
    const QString detail =
        Format("Nakama match Id: {0} and Ticket match id: {1}.", matchState.MatchId, ticketMatchId);
    Log::Error(problem + " " + detail, this);
    _crashReporter.AddBreadcrumb(detail);
    Log::RecordException(problem);
    return false;
}

void ProtobufProcessor::ProcessAction(const Rts::Action& action) {
    switch (action.action_oneof_case()) {
    case Rts::Action::kMove:
        return Raise(MessageType::Move, FromWire(action.move()));
    case Rts::Action::kSetAvailableMoves:
        // Kept for `ProcessHint`, which gets only a move code and needs the move's fields. Each
        // new list replaces the one before.
        _availableMoves = FromWire(action.set_available_moves());
        return Raise(MessageType::SetAvailableMoves, _availableMoves);
    case Rts::Action::kSetSideToMove:
        // The player's color travels along, so that the receiver can tell from the payload alone
        // whether it is the player's turn.
        return Raise(MessageType::SetSideToMove,
                     SideToMove{FromWire(_playerColor), FromWire(action.set_side_to_move().side_to_move())});
    case Rts::Action::kInitBoard:
        return Raise(MessageType::InitBoard, FromWire(action.init_board()));
    case Rts::Action::kHighlight:
        return Raise(MessageType::Highlight, FromWire(action.highlight()));
    case Rts::Action::kRevokeHighlight:
        return Raise(MessageType::RevokeHighlight, RevokeHighlight{static_cast<Highlight::HighlightKind>(
                                                       action.revoke_highlight().kind())});
    case Rts::Action::kSetDrawState:
        return Raise(MessageType::SetDrawState, FromWire(action.set_draw_state()));
    case Rts::Action::kSetGameState:
        return ProcessGameState(action.set_game_state());
    case Rts::Action::kActivateGame:
        // The callback comes before the envelope here, whereas the end of a game is told the other
        // way round.
        Notify(OnGameActivated);
        return Raise(MessageType::ActivateGame);
    case Rts::Action::kCompleteGame:
        return ProcessCompleteGame(action.complete_game());
    case Rts::Action::kShowSummary:
        return Raise(MessageType::ShowSummary, FromWire(action.show_summary()));
    case Rts::Action::kUpdateSave: {
        const auto& save = action.update_save().game_save();
        return Raise(MessageType::UpdateSave,
                     UpdateSave{QString::fromStdString(save.len()), QString::fromStdString(save.fen())});
    }
    case Rts::Action::kShowHint:
        return ProcessHint(QString::fromStdString(action.show_hint().move_code()));
    // Also reached by an action with no branch set. `ProcessPlayerAction` then finds nothing to
    // match and raises nothing.
    default:
        return ProcessPlayerAction(action);
    }
}

/// The actions that are about one of the two players.
void ProtobufProcessor::ProcessPlayerAction(const Rts::Action& action) {
    using enum MessageType;
    // For a White player, a White rating becomes `SetPlayerElo` and a Black one `SetOpponentElo`.
    // Before `ProcessGameState` has stored a color, White and Black both count as the opponent.
    const auto byColor = [this](const auto& message, MessageType own, MessageType other) {
        return message.player_color() == _playerColor ? own : other;
    };
    if (action.has_set_firebase_player()) {
        const auto& player = action.set_firebase_player();
        Raise(byColor(player, SetPlayer, SetOpponent), FromWire(player));
    } else if (action.has_set_anonymous_player()) {
        const auto& player = action.set_anonymous_player();
        // An anonymous player is known by color alone; the other fields keep their defaults.
        Raise(byColor(player, SetPlayer, SetOpponent),
              Player{.PlayerColor = FromWire(player.player_color()), .IsAnonymous = true});
    } else if (action.has_set_player_elo()) {
        const auto& rating = action.set_player_elo();
        Raise(byColor(rating, SetPlayerElo, SetOpponentElo),
              PlayerElo{FromWire(rating.player_color()), rating.elo()});
    } else if (action.has_set_player_clock_state() && !_isGameCompleted) {
        // Not reached once `ProcessCompleteGame` has run, since a late update would overwrite the
        // stopped clocks it raised.
        const auto& clock = action.set_player_clock_state();
        Raise(byColor(clock, SetPlayerClockState, SetOpponentClockState), FromWire(clock));
    } else if (action.has_set_tournament_player_progress()) {
        const auto& progress = action.set_tournament_player_progress();
        // Both players' progress goes out under this one type, so the color in the payload is what
        // tells them apart.
        Raise(SetPlayerTournamentProgress,
              PlayerTournamentProgress{FromWire(progress.player_color()), progress.rank(), progress.score()});
    }
}

void ProtobufProcessor::ProcessGameState(const Rts::Action::SetGameState& state) {
    // Stored before anything is raised, because the final save below and all later sorting by
    // color read it.
    _playerColor = state.your_color();
    Raise(MessageType::SetPlayerColor, FromWire(_playerColor));
    if (state.state() == Rts::STATE_AWAITING_PLAYERS) {
        Raise(MessageType::StateAwaitingPlayers);
    } else if (state.state() == Rts::STATE_ACTIVE) {
        // The activation itself may have been lost with the connection; were the game still taken as waiting,
        // every move, offer and hint of it would be refused.
        Notify(OnGameActivated);
        Raise(MessageType::StateActive);
    } else if (state.state() == Rts::STATE_COMPLETE) {
        Raise(MessageType::CompleteGame, FromWire(state.final_save(), FromWire(_playerColor)));
        Notify(OnGameFinished);
    }
}

void ProtobufProcessor::ProcessCompleteGame(const Rts::Action::CompleteGame& completion) {
    // Nothing clears this flag, so a processor can't be reused for another game: its clock updates
    // would be dropped.
    _isGameCompleted = true;
    RaiseStoppedClocks(FreezeReasonType::GameNotStarted);
    Raise(MessageType::CompleteGame, FromWire(completion.final_save(), FromWire(_playerColor)));
    Notify(OnGameFinished);
}

// The server names the hint by code only, so its fields come from the last list of available
// moves. A code found through a branch shows the start and end of the move that holds the branch.
void ProtobufProcessor::ProcessHint(const QString& moveCode) {
    const auto& moves = _availableMoves.Moves;
    const auto move = FindBestMove(moves, moveCode);
    // A move without a jump has no field to mark: the hint that was paid for fails, so its gold goes back.
    if (move == moves.end() || move->StartFieldIndex < 0) {
        Log::Error("ErrorHint: best move " + moveCode + " not found in available moves", this);
        // The same type as for a hint request that failed on the server, so the receiver handles
        // both alike.
        return Raise(MessageType::ErrorHint);
    }
    Raise(MessageType::ShowHint, ShowHint{move->StartFieldIndex, move->EndFieldIndex});
}

// Most codes map straight to a type. An internal error carries the request that caused it, and
// that request picks the type. An unknown code raises no error, though `Process` still ends the
// record.
void ProtobufProcessor::ProcessError(const Rts::Error& error) {
    switch (error.code()) {
    case Rts::Error::REQUEST_REJECTED:
        return RaiseError(MessageType::ErrorRequestRejected, error);
    case Rts::Error::NOT_A_PARTICIPANT:
        return RaiseError(MessageType::ErrorNotAParticipant, error);
    case Rts::Error::REQUEST_NOT_SUPPORTED:
        return RaiseError(MessageType::ErrorRequestNotSupported, error);
    case Rts::Error::INTERNAL_ERROR:
        return ProcessFailedRequest(error.cause_request());
    default:
        return;
    }
}

// Passes on the failed request itself as the detail, so the log shows what was asked, such as the
// move code. A request without a branch raises nothing.
void ProtobufProcessor::ProcessFailedRequest(const Rts::Request& request) {
    switch (request.request_oneof_case()) {
    case Rts::Request::kMakeMove:
        return RaiseError(MessageType::ErrorMakeMove, request.make_move());
    case Rts::Request::kSurrender:
        return RaiseError(MessageType::ErrorSurrender, request.surrender());
    case Rts::Request::kProposeDraw:
        return RaiseError(MessageType::ErrorProposeDraw, request.propose_draw());
    case Rts::Request::kAcceptDraw:
        return RaiseError(MessageType::ErrorAcceptDraw, request.accept_draw());
    case Rts::Request::kRejectDraw:
        return RaiseError(MessageType::ErrorRejectDraw, request.reject_draw());
    case Rts::Request::kRtsGameConfirmReadiness:
        return RaiseError(MessageType::ErrorConfirmReadiness, request.rts_game_confirm_readiness());
    case Rts::Request::kHint:
        return RaiseError(MessageType::ErrorHint, request.hint());
    default:
        return;
    }
}

void ProtobufProcessor::RaiseError(MessageType type, const google::protobuf::Message& detail) {
    // Handed over as a callable, so the JSON is built only when `Log::Error` calls it.
    const auto line = [&] {
        std::string json;
        // The status is dropped on purpose: a failed conversion spoils only the log line, and the
        // envelope is still raised.
        std::ignore = google::protobuf::util::MessageToJsonString(detail, &json);
        return Format("{0}: {1}", MessageEnvelope{type}.Name(), json);
    };
    Log::Error(line, this);
    Raise(type);
}

// Raises one state for each side, alike but for the color: a White player's opponent gets Black.
void ProtobufProcessor::RaiseStoppedClocks(FreezeReasonType reason) {
    const Color opponent = _playerColor == Wire::Game::COLOR_WHITE ? Color::Black : Color::White;
    Raise(MessageType::SetPlayerClockState, ClockState{FromWire(_playerColor), true, reason, true, 0});
    Raise(MessageType::SetOpponentClockState, ClockState{opponent, true, reason, true, 0});
}

// Every envelope leaves through here, and is dropped if nobody listens. A batch of two moves gives
// three envelopes, and only the last, `BatchComplete`, has `ExecuteQueue` set, so a queue can
// gather the whole record before it runs.
void ProtobufProcessor::Raise(MessageType type, MessageEnvelope::Payload value) {
    if (OnMessageReceived) {
        OnMessageReceived({type, std::move(value), type == MessageType::BatchComplete});
    }
}

} // namespace Chess::Online
