/*
 * Runs one game as a state machine that goes from awaiting players to active to complete, or
 * straight to complete if abandoned. Requests, timers and computer players all end in the same few
 * steps, such as TryMove and Finish, which change the referee, clocks and draw offers. Tell only
 * queues an action in a side's outbox, and Flush sends the queue as one batch, so each entry point
 * has to flush after its changes. Errors skip the queue and go out at once. Computer players act
 * in coroutines that flush for themselves, as they may resume long after the request that started
 * them.
 */
#include "backend/matches/match.h"

#include "backend/identity/secrets.h"
#include "backend/matches/thinker.h"

namespace Chess::Backend {
namespace {

using Engine::Color::Other;
using Wire::Rts;

constexpr std::array Sides{Engine::Color::White, Engine::Color::Black};

// A computer player takes a draw when it is clearly behind, or no better in a long game.
constexpr int ClearDeficitInPawns = 3;
constexpr int LongGamePlies = 60;

} // namespace

// The ready deadline runs from construction, and abandons the match with an empty verdict.
// Computers are ready from the start, but activation is only tried when a player confirms
// readiness.
Match::Match(MatchTerms terms, BySide<User> players, const Online::OnlineRoomGame& timeControl,
             IMatchHost& host, Thinker& thinker, Clock& clock)
    : _host(host), _thinker(thinker), _clock(clock), _report{.GameId = NewUuid(),
                                                             .Terms = std::move(terms),
                                                             .Players = std::move(players),
                                                             .CreatedAt = clock.UtcNow()},
      _clocks(clock, timeControl, [this](int side) { Finish(_referee.JudgeFlagFall(side)); }),
      _readyDeadline(clock.After(ReadyLimit, [this] { Finish({}); })) {
    for (const int side : Sides) {
        _seats[side].IsReady = Player(side).IsComputer;
    }
}

std::optional<int> Match::SideOfUser(const QString& userId) const {
    const auto side = std::ranges::find(Sides, userId, [this](int each) { return Player(each).Id; });
    return side == Sides.end() ? std::nullopt : std::optional(*side);
}

std::optional<int> Match::SideOfSession(const QString& sessionId) const {
    const auto side =
        std::ranges::find(Sides, sessionId, [this](int each) { return _seats[each].SessionId; });
    return side == Sides.end() ? std::nullopt : std::optional(*side);
}

// Also serves a reconnection: it replaces the session and stops the absence timer before
// describing the game anew. What concerns the turn, the clocks and draws is added only while the
// game is active.
void Match::Join(int side, const QString& sessionId) {
    _seats[side].SessionId = sessionId;
    _seats[side].Absence.Stop();

    auto& state = *Tell(side).mutable_set_game_state();
    state.set_state(_state);
    state.set_your_color(ToWireColor(side));
    TellPlayers(side);
    *Tell(side).mutable_init_board() = _referee.DescribeBoard();
    if (const auto end = _report.Terms.TournamentEnd) {
        // A tournament that is already over gives 0, and one with more than about 24.8 days left
        // is capped at the largest int.
        const qint64 left = std::max<qint64>(0, (*end - _clock.UtcNow()).count());
        Tell(side).mutable_set_tournament_clock()->set_left_milliseconds(
            static_cast<int>(std::min<qint64>(left, std::numeric_limits<int>::max())));
    }
    if (IsActive()) {
        if (_referee.DescribeCheck()) {
            // The game takes a check as given by the side that it last heard was to move.
            Tell(side).mutable_set_side_to_move()->set_side_to_move(
                ToWireColor(Other(_referee.SideToMove())));
        }
        TellTurn(side);
        // Without this, Flush would find the draw state unchanged and leave it out for the new
        // connection.
        _draws.Resend(side);
        // The opponent has been shown this side's clock as disconnected, and needs to see it
        // return.
        TellClocks(Other(side));
    }
    Flush();
}

// Before the start, a lost connection only withdraws readiness, and the ready deadline goes on.
// During play the side has AbsenceLimit to rejoin, while its clock keeps running and may fall
// first.
void Match::Disconnect(int side) {
    _seats[side].SessionId.clear();
    if (!IsActive()) {
        _seats[side].IsReady = false;
        return;
    }
    _seats[side].Absence = _clock.After(AbsenceLimit, [this, side] {
        Finish(Verdict::LossOf(side, Wire::Game::OPPONENT_CONNECTIVITY_ERRORS));
    });
    TellClocks(Other(side));
    Flush();
}

void Match::Leave(int side) {
    _seats[side].SessionId.clear();
    // With fewer than two plies the game is abandoned: if only white has moved, Plies() is 1 and
    // nobody loses. From ply 2 on, leaving is a surrender.
    Finish(_referee.Plies() < std::ssize(Sides) ? Verdict() : Verdict::LossOf(side, Wire::Game::SURRENDER));
}

// Bytes that don't parse, or that name no request, are refused with an empty cause. A request that
// Handle turns down has changed nothing.
void Match::Receive(int side, const QByteArray& bytes) {
    Rts::Request request;
    if (!request.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())) ||
        request.request_oneof_case() == Rts::Request::REQUEST_ONEOF_NOT_SET) {
        Refuse(side, {}, Rts::Error::REQUEST_NOT_SUPPORTED);
    } else if (!Handle(side, request)) {
        // Only an internal error tells the game that it was its hint which failed, and so is to be refunded.
        Refuse(side, request, request.has_hint() ? Rts::Error::INTERNAL_ERROR : Rts::Error::REQUEST_REJECTED);
    }
    Flush();
}

bool Match::Handle(int side, const Rts::Request& request) {
    // Accepted in any state: once the game has started, a repeated confirmation has no effect. All
    // requests below need an active game.
    if (request.has_rts_game_confirm_readiness()) {
        _seats[side].IsReady = true;
        ActivateIfReady();
        return true;
    }
    if (!IsActive()) {
        return false;
    }
    if (request.has_make_move()) {
        return TryMove(side, request.make_move().move_code());
    }
    if (request.has_propose_draw()) {
        return TryProposeDraw(side);
    }
    if (request.has_surrender()) {
        Finish(Verdict::LossOf(side, Wire::Game::SURRENDER));
    } else if (request.has_accept_draw() && _draws.MustAnswer(side)) {
        Finish(Verdict::Draw(Wire::Game::DRAW_BY_AGREEMENT));
    } else if (request.has_reject_draw() && _draws.MustAnswer(side)) {
        _draws.Reject();
    } else if (request.has_hint() && side == _referee.SideToMove() && !_seats[side].IsAwaitingHint) {
        // The hint arrives later, so true here means only that the search has begun. The flag
        // checked above allows one search at a time for each side.
        Forget(GiveHint(side, request));
    } else {
        return false;
    }
    return true;
}

void Match::Refuse(int side, const Rts::Request& request, Rts::Error::Code code) {
    Rts::Error error;
    error.set_code(code);
    error.set_message("That can't be done now.");
    *error.mutable_cause_request() = request;
    _host.Deliver(_seats[side].SessionId, Id(), Rts::OPCODE_ERRORS, error);
}

void Match::ActivateIfReady() {
    if (HasStarted() || !std::ranges::all_of(_seats, &Seat::IsReady)) {
        return;
    }
    _state = Rts::STATE_ACTIVE;
    _readyDeadline.Stop();
    _clocks.Start(StartGrace);
    for (const int side : Sides) {
        Tell(side).mutable_activate_game();
        TellTurn(side);
    }
    // During the grace the clocks are shown as not started. Nothing else would tell the players
    // that white's time has begun to run, so they are told again here.
    _graceEnd = _clock.After(StartGrace, [this] {
        for (const int side : Sides) {
            TellClocks(side);
        }
        Flush();
    });
    // If white is a computer, it waits out the same grace before it thinks.
    Forget(MoveAsComputer(StartGrace));
}

// The referee plays the move first, and only then is the clock pressed, so a refused move costs no
// time and leaves an open offer standing. Moving instead of answering the opponent's offer rejects
// it. A move that ends the game skips the turn messages, since Finish sends the final state.
bool Match::TryMove(int side, const std::string& code) {
    const auto move = side == _referee.SideToMove() ? _referee.Play(code) : std::nullopt;
    if (!move) {
        return false;
    }
    _clocks.Press();
    if (_draws.MustAnswer(side)) {
        _draws.Reject();
    }
    // The mover's own board has shown the move already.
    *Tell(Other(side)).mutable_move() = *move;
    if (const auto verdict = _referee.Judge()) {
        Finish(*verdict);
        return true;
    }
    for (const int each : Sides) {
        TellTurn(each);
    }
    // Returns at once if a person is to move. Otherwise the computer's move comes back through
    // TryMove, which is how two computers would keep a game going.
    Forget(MoveAsComputer(0ms));
    return true;
}

bool Match::TryProposeDraw(int side) {
    if (!_draws.CanPropose(side, _referee.Plies())) {
        return false;
    }
    // Nothing is queued for the opponent here: the offer reaches both sides as changed draw state
    // at the next Flush.
    _draws.Propose(side, _referee.Plies());
    if (Player(Other(side)).IsComputer) {
        Forget(AnswerDrawAsComputer(Other(side)));
    }
    return true;
}

// The first verdict stands, and later calls do nothing, such as a flag that falls after a
// surrender. Timers stop before the game is settled, and settling comes before the messages,
// because it fills in the summaries that they carry.
void Match::Finish(Verdict verdict) {
    if (std::exchange(_state, Rts::STATE_COMPLETE) == Rts::STATE_COMPLETE) {
        return;
    }
    RenewLifetime();
    _readyDeadline.Stop();
    _graceEnd.Stop();
    _clocks.Stop();
    _report.Outcome = verdict;
    _report.Len = _referee.Len();
    // The players hear of the end even if it can't be stored.
    CallAndReport([this] { _host.Settle(_report); });

    for (const int side : Sides) {
        _seats[side].Absence.Stop();
        // The request itself isn't kept, so an empty hint request stands in as the cause. It lets
        // the game see that its hint failed.
        if (_seats[side].IsAwaitingHint) {
            Rts::Request hint;
            hint.mutable_hint();
            Refuse(side, hint, Rts::Error::INTERNAL_ERROR);
        }
        for (const int standing : Sides) {
            if (const auto& progress = _report.Standings[standing]) {
                *Tell(side).mutable_set_tournament_player_progress() = *progress;
            }
        }
        // A checkmate implies a check, so the value is there.
        if (verdict.Genesis == Wire::Game::CHECKMATE) {
            *Tell(side).mutable_highlight() = _referee.DescribeCheck().value();
        }
        auto& save = *Tell(side).mutable_complete_game()->mutable_final_save();
        save.set_result(verdict.Result);
        save.set_result_genesis(verdict.Genesis);
        *save.mutable_arbiter_game_save() = _referee.DescribeSave();
        *Tell(side).mutable_show_summary() = _report.Summaries[side];
    }
    Flush();
}

// The request is taken by value because the coroutine can outlive the caller's copy. If a move was
// made during the search, the hint is stale: asked at ply 12 and answered at ply 13, it is
// refused. The flag is cleared on every way out, exceptions included.
Task<> Match::GiveHint(int side, Rts::Request request) {
    const int ply = _referee.Plies();
    _seats[side].IsAwaitingHint = true;
    const auto done = Finally([this, side] { _seats[side].IsAwaitingHint = false; });
    const std::string code = co_await _thinker.Hint(_referee.Len());
    if (ply != _referee.Plies()) {
        Refuse(side, request, Rts::Error::INTERNAL_ERROR);
        co_return;
    }
    Tell(side).mutable_show_hint()->set_move_code(code);
    Flush();
}

// The side is fixed before any wait, and TryMove checks again that it is to move. An unrated
// computer plays with an Elo of 0, and its thinking time is bounded by what its clock affords.
Task<> Match::MoveAsComputer(Duration wait) {
    const int side = _referee.SideToMove();
    if (!Player(side).IsComputer) {
        co_return;
    }
    if (wait > 0ms) {
        co_await _clock.Delay(wait, Lifetime());
    }
    const std::string code = co_await _thinker.ChooseMove(_referee.Len(), Player(side).Elo.value_or(0),
                                                          _clocks.AffordableFor(side), Lifetime());
    TryMove(side, code);
    Flush();
}

Task<> Match::AnswerDrawAsComputer(int side) {
    co_await _clock.Delay(ComputerAnswerPause, Lifetime());
    // The computer may have moved during the pause, which already rejected the offer.
    if (!_draws.MustAnswer(side)) {
        co_return;
    }
    const int lead = _referee.MaterialLead(side);
    // A lead of -3 accepts at any ply, and a lead of 0 or -2 only from ply 60. With a lead of 1
    // the offer is always rejected.
    if (lead <= -ClearDeficitInPawns || (lead <= 0 && _referee.Plies() >= LongGamePlies)) {
        Finish(Verdict::Draw(Wire::Game::DRAW_BY_AGREEMENT));
    } else {
        _draws.Reject();
        Flush();
    }
}

// Each side hears about both players, itself included. A player without a rating is sent as 0.
void Match::TellPlayers(int side) {
    for (const int each : Sides) {
        const User& user = Player(each);
        auto& player = *Tell(side).mutable_set_firebase_player();
        player.set_player_color(ToWireColor(each));
        player.set_firebase_id(user.Id.toStdString());
        player.set_name(user.Name.toStdString());
        player.set_avatar_id(user.AvatarId);
        player.set_country_code(user.CountryCode.toStdString());
        player.set_vip(user.IsVip);

        auto& rating = *Tell(side).mutable_set_player_elo();
        rating.set_player_color(ToWireColor(each));
        rating.set_elo(user.Elo.value_or(0));
    }
}

// The reasons are tried in order, so an absent player shows as disconnected even before the start
// or on the opponent's turn. Only a present player who is to move, after the grace, has a running
// clock.
void Match::TellClocks(int side) {
    for (const int each : Sides) {
        auto& clock = *Tell(side).mutable_set_player_clock_state();
        clock.set_player_color(ToWireColor(each));
        clock.set_left_milliseconds(static_cast<int>(_clocks.LeftFor(each).count()));
        clock.set_visible(true);
        // An absent player's clock only looks frozen: disconnecting must not buy time.
        if (!IsPresent(each)) {
            clock.set_freeze(true);
            clock.set_freeze_reason(Rts::ClockExtension::DISCONNECTED);
        } else if (!_clocks.HasStarted()) {
            clock.set_freeze(true);
            clock.set_freeze_reason(Rts::ClockExtension::GAME_NOT_STARTED);
        } else if (each != _referee.SideToMove()) {
            clock.set_freeze(true);
            clock.set_freeze_reason(Rts::ClockExtension::OPPONENT_TURN);
        }
    }
}

void Match::TellTurn(int side) {
    *Tell(side).mutable_update_save()->mutable_game_save() = _referee.DescribeSave();
    // The check has to go before the new side to move, because the game credits it to the side it
    // last heard was to move, which is the one that has just moved.
    if (const auto check = _referee.DescribeCheck()) {
        *Tell(side).mutable_highlight() = *check;
    }
    // Set even for the side that must wait: its empty list replaces the moves it had before.
    auto& moves = *Tell(side).mutable_set_available_moves();
    if (side == _referee.SideToMove()) {
        moves = _referee.DescribeLegalMoves();
    }
    Tell(side).mutable_set_side_to_move()->set_side_to_move(ToWireColor(_referee.SideToMove()));
    TellClocks(side);
}

// Draw news is taken last, right before sending, because taking it marks it as given. The outbox
// is emptied before delivery, and a side with nothing to hear gets no message.
void Match::Flush() {
    for (const int side : Sides) {
        if (const auto news = IsActive() ? _draws.TakeNews(side, _referee.Plies()) : std::nullopt) {
            *Tell(side).mutable_set_draw_state() = *news;
        }
        if (const Rts::Actions batch = std::exchange(_seats[side].Outbox, {}); batch.actions_size() > 0) {
            _host.Deliver(_seats[side].SessionId, Id(), Rts::OPCODE_ACTIONS, batch);
        }
    }
}

} // namespace Chess::Backend
