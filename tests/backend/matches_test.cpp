/*
 * Plays matches through a running backend and checks what each side is sent: moves, clocks, draw
 * offers, hints, endings and ratings. The fixture's two players search for the same room, get
 * paired and join; tests then act by colour, since either of them may be white. TakeActions hands
 * over what has arrived since it was last called, while Latest still finds an action of a kind
 * after it was taken. The backend's clock moves by Advance, and RunUntil waits for what happens in
 * real time. One test drives the Referee directly, without a backend.
 */
#include "backend/matches/tickets.h"
#include "backend_support/test_match_player.h"
#include "online/protocol/api_error.h"
#include "support/async.h"

namespace Chess::Testing {
namespace {

using Backend::Match;
using Wire::Game;
using Wire::Rts;
using Action = Rts::Action;
using Summary = Action::ShowSummary;
using testing::ElementsAre;

/// The kinds of the actions in their order, with only the wanted ones kept.
std::vector<int> KindsOf(const std::vector<Action>& actions, const std::set<int>& wanted) {
    // Repeats are kept, so a comparison with the result checks how often each kind came as well as
    // the order.
    std::vector<int> kinds;
    for (const Action& action : actions) {
        if (wanted.contains(action.action_oneof_case())) {
            kinds.push_back(action.action_oneof_case());
        }
    }
    return kinds;
}

/// Such as "x35 36>43": a capture, a jump, "=kind" for a promotion and "?" for a choice of them.
std::string Describe(const Wire::Arbiter::Action::Move& move) {
    std::vector<std::string> steps;
    for (const auto& step : move.steps()) {
        steps.push_back(step.has_capture()   ? fmt::format("x{}", step.capture().field_index())
                        : step.has_jumps()   ? fmt::format("{}", fmt::join(step.jumps().field_indexes(), ">"))
                        : step.has_replace() ? fmt::format("={}", step.replace().new_piece().kind())
                                             : "?");
    }
    return fmt::format("{}", fmt::join(steps, " "));
}

auto EndOf(TestMatchPlayer& player) {
    const auto save = player.Latest(Action::kCompleteGame).complete_game().final_save();
    return std::pair(save.result(), save.result_genesis());
}

Summary::Item SummaryItem(TestMatchPlayer& player, Summary::Item::ItemOneofCase kind) {
    const Summary summary = player.Latest(Action::kShowSummary).show_summary();
    // A kind that the summary lacks gives an empty item, whose fields read as the protobuf
    // defaults, such as 0, instead of failing.
    const auto item = std::ranges::find(summary.items(), kind, &Summary::Item::item_oneof_case);
    return item == summary.items().end() ? Summary::Item() : *item;
}

class MatchesTest : public testing::Test {
protected:
    // Both search before either joins, because the pairing needs two tickets. It may be called
    // again in one test for another match, in which the colours can differ.
    void Start(const char* room = "pawn-blitz") {
        _ann.Search({{"room_id", room}});
        _bob.Search({{"room_id", room}});
        _ann.JoinAndGetReady();
        _bob.JoinAndGetReady();
    }

    // Worked out from Ann's ticket at each call, so a reference kept over another Start may point
    // to the wrong colour.
    TestMatchPlayer& White() { return _ann.IsWhite() ? _ann : _bob; }
    TestMatchPlayer& Black() { return _ann.IsWhite() ? _bob : _ann; }

    /// Plays moves in turn, white first.
    void Play(const QString& moves) {
        // The count starts afresh in each call, so the first move given is always White's. After
        // an odd number of moves, Black has to go on through Black().Move.
        int ply = 0;
        for (const QString& code : moves.split(' ')) {
            (ply++ % 2 == 0 ? White() : Black()).Move(code.toStdString());
        }
    }

    TestBackend _backend;
    TestMatchPlayer _ann{_backend, "Ann"};
    TestMatchPlayer _bob{_backend, "Bob"};
};

TEST_F(MatchesTest, TwoPeoplePlayToMateAndTheGameIsArchivedForThemAlone) {
    Start();
    EXPECT_EQ(_ann.Ticket.OpponentDto->Name, "Bob");
    EXPECT_THAT(KindsOf(_ann.TakeActions(), {Action::kSetGameState, Action::kSetPlayerElo, Action::kInitBoard,
                                             Action::kActivateGame, Action::kSetSideToMove}),
                ElementsAre(Action::kSetGameState, Action::kSetPlayerElo, Action::kSetPlayerElo,
                            Action::kInitBoard, Action::kActivateGame, Action::kSetSideToMove));
    // The opening position has 16 pawn moves and 4 knight moves. The side that is not to move gets
    // an empty list.
    EXPECT_EQ(White().Latest(Action::kSetAvailableMoves).set_available_moves().available_moves_size(), 20);
    EXPECT_EQ(Black().Latest(Action::kSetAvailableMoves).set_available_moves().available_moves_size(), 0);

    Play("f2f3 e7e5 g2g4 d8h4");

    // Four half moves give White two move actions, for a player is sent the opponent's moves and
    // not its own. The ending comes before its summary.
    EXPECT_THAT(KindsOf(White().TakeActions(), {Action::kMove, Action::kCompleteGame, Action::kShowSummary}),
                ElementsAre(Action::kMove, Action::kMove, Action::kCompleteGame, Action::kShowSummary));
    EXPECT_EQ(EndOf(Black()), std::pair(Game::BLACK_WIN, Game::CHECKMATE));
    EXPECT_TRUE(_ann.Join().contains("error"));

    const QString path = "/gamesarchive/users/" + _ann.Player.UserId + "/games/" + _ann.Ticket.GameId;
    EXPECT_EQ(_backend.Call("GET", path, _ann.Player.IdToken).Body["data"]["len"], "f2f3 e7e5 g2g4 d8h4");
    EXPECT_EQ(_backend.Call("GET", path, _bob.Player.IdToken).Status, 403);
}

TEST(Referee, ExpandsSpecialMovesIntoSteps) {
    Backend::Referee referee;
    const auto play = [&](const QString& moves) {
        std::string last;
        for (const QString& code : moves.split(' ')) {
            last = Describe(referee.Play(code.toStdString()).value());
        }
        return last;
    };
    // En passant. Squares count from a1 = 0 along each rank, so the taken pawn on d5 is 4 * 8 + 3
    // = 35, and the taking one goes from e5, 36, to d6, 43.
    EXPECT_EQ(play("e2e4 g8f6 e4e5 d7d5 e5d6"), "x35 36>43");
    // The same game goes on. Castling is two jumps: the king from e8 to g8, then the rook from h8
    // to f8.
    EXPECT_EQ(play("e7e6 d6c7 f8e7 g1f3 e8g8"), "60>62 63>61");

    const auto moves = referee.DescribeLegalMoves().available_moves();
    const auto choice = std::ranges::find(moves, "c7b8", &Wire::Arbiter::Action::Move::code);
    ASSERT_NE(choice, moves.end());
    // The pawn on c7 takes the knight on b8 and reaches the last rank. The piece is still open, so
    // the third step splits into one branch for each piece, with the full code to send back.
    EXPECT_EQ(Describe(*choice), "x57 50>57 ?");
    std::vector<std::string> branches;
    for (const auto& branch : choice->steps(2).split().branches()) {
        branches.push_back(branch.move().code());
    }
    EXPECT_THAT(branches, ElementsAre("c7b8Q", "c7b8R", "c7b8N", "c7b8B"));
    // Without the letter of a piece the move is refused and the position stays as it was, so the
    // next line can still play it.
    EXPECT_FALSE(referee.Play("c7b8"));
    EXPECT_EQ(play("c7b8N"), "x57 50>57 =1");
}

TEST_F(MatchesTest, BadRequestsGetErrorsAndChangeNothing) {
    Start();
    TestMatchPlayer stranger(_backend);
    // With Ann's ticket the stranger names a real match, so the refusals are about who asks and
    // not about an unknown id.
    stranger.Ticket = _ann.Ticket;
    EXPECT_EQ(stranger.ReadTicket().Status, 404);
    EXPECT_TRUE(stranger.Join().contains("error"));
    stranger.Move("e2e4");
    EXPECT_EQ(stranger.Errors.at(0).code(), Rts::Error::NOT_A_PARTICIPANT);
    const QString chat = "/minichat/game/rooms/" + _ann.Ticket.GameId + "/messages";
    const Json emoji{{"content_type", "1"}, {"content", "2"}};
    EXPECT_EQ(_backend.Call("POST", chat, stranger.Player.IdToken, emoji).Status, 404);

    // Empties White's list, so that the check at the end shows that neither Black's refused
    // requests nor White's own led to any action.
    White().TakeActions();
    // Black is refused three times: for a move out of turn, for accepting a draw that nobody
    // offered, and for a hint while White is to move.
    Black().Move("e2e4");
    Black().Send([](auto& request) { request.mutable_accept_draw(); });
    Black().Send([](auto& request) { request.mutable_hint(); });
    White().Move("e2e5");
    White().SendBytes("\xff\xff\xff");

    EXPECT_EQ(Black().Errors.size(), 3);
    EXPECT_EQ(White().Errors.at(0).cause_request().make_move().move_code(), "e2e5");
    EXPECT_EQ(White().Errors.at(1).code(), Rts::Error::REQUEST_NOT_SUPPORTED);
    EXPECT_THAT(White().TakeActions(), testing::IsEmpty());
}

TEST_F(MatchesTest, ADrawOfferIsDeclinedByMovingOrAccepted) {
    const auto drawState = [](TestMatchPlayer& player) {
        return player.Latest(Action::kSetDrawState).set_draw_state();
    };
    // In protobuf, asking for the mutable member of a oneof is enough to select it, so a request
    // without fields needs nothing more.
    const auto propose = [](auto& request) { request.mutable_propose_draw(); };
    Start();
    Black().Send(propose);
    EXPECT_TRUE(drawState(White()).can_accept_or_reject_draw());

    // Moving instead of answering declines the offer. Black is told so and cannot offer again at
    // once; Black's own next move ends the notice, and a new offer is then taken.
    White().Move("e2e4");
    EXPECT_TRUE(drawState(Black()).should_inform_about_proposal_rejection());
    EXPECT_FALSE(drawState(Black()).can_propose_draw());
    Black().Move("e7e5");
    EXPECT_FALSE(drawState(Black()).should_inform_about_proposal_rejection());

    Black().Send(propose);
    White().Send([](auto& request) { request.mutable_accept_draw(); });
    EXPECT_EQ(EndOf(_ann), std::pair(Game::DRAW, Game::DRAW_BY_AGREEMENT));
}

TEST_F(MatchesTest, ClocksAddTheBonusOrStartAfreshEachTurn) {
    // In "pawn-blitz" White has 180 seconds, uses 10 and gains 2 for the move, which leaves 172.
    // In "pawn" each turn starts with 60 again, whatever the last one took. The 10 seconds count
    // from the end of StartGrace, before which White's clock stands still.
    const std::pair<const char*, Duration> leftAfterATenSecondMove[] = {{"pawn-blitz", 172s}, {"pawn", 60s}};
    for (const auto& [room, left] : leftAfterATenSecondMove) {
        Start(room);
        _backend.Advance(Match::StartGrace + 10s);
        Play("e2e4 e7e5");
        _backend.Advance(left - 1ms);
        // In the second round this also relies on the ending of the first match no longer being
        // found after Start.
        EXPECT_FALSE(_ann.Latest(Action::kCompleteGame).has_complete_game()) << room;
        _backend.Advance(1ms);
        EXPECT_EQ(EndOf(_ann), std::pair(Game::BLACK_WIN, Game::LOSS_ON_TIME)) << room;
    }
}

TEST_F(MatchesTest, WhitesClockIsToldToWaitUntilTheGraceIsOver) {
    Start();
    const auto whitesClock = [this] {
        // Keeps White's last clock state among the actions since the previous call, so the second
        // call sees what was sent once the grace had passed, not the frozen clock from the start.
        Action latest;
        for (const Action& action : White().TakeActions()) {
            if (action.set_player_clock_state().player_color() == Game::COLOR_WHITE) {
                latest = action;
            }
        }
        return latest.set_player_clock_state();
    };
    const auto waiting = whitesClock();
    EXPECT_TRUE(waiting.freeze());
    EXPECT_EQ(waiting.freeze_reason(), Rts::ClockExtension::GAME_NOT_STARTED);
    EXPECT_EQ(waiting.left_milliseconds(), 180'000);
    _backend.Advance(Match::StartGrace);
    const auto running = whitesClock();
    EXPECT_FALSE(running.freeze());
    EXPECT_EQ(running.left_milliseconds(), 180'000);
}

TEST_F(MatchesTest, ARejoinGetsTheWholeStateAndALongAbsenceLoses) {
    const auto disconnectBlack = [this] {
        Black().Disconnect();
        // The lost connection is noticed in real time, while the clock moves by hand. Advancing
        // before the backend has noticed would not count as absence.
        ASSERT_TRUE(RunUntil([this] {
            return White().Latest(Action::kSetPlayerClockState).set_player_clock_state().freeze_reason() ==
                   Rts::ClockExtension::DISCONNECTED;
        }));
    };
    Start();
    Play("e2e4 f7f5 e4f5 a7a6");
    Black().TakeActions();
    disconnectBlack();
    White().Move("d1h5");
    _backend.Advance(Match::AbsenceLimit - 1s);
    Black().Join();

    EXPECT_THAT(
        KindsOf(Black().TakeActions(),
                {Action::kSetGameState, Action::kInitBoard, Action::kHighlight, Action::kSetDrawState}),
        ElementsAre(Action::kSetGameState, Action::kInitBoard, Action::kHighlight, Action::kSetDrawState));
    EXPECT_EQ(Black().Latest(Action::kInitBoard).init_board().pieces_size(), 31);
    // The queen on h5, 4 * 8 + 7 = 39, gives check to the king on e8, 60, along the diagonal that
    // the f7 pawn has left. The one capture so far leaves 31 pieces.
    EXPECT_THAT(Black().Latest(Action::kHighlight).highlight().field_indexes(), ElementsAre(60, 39));

    disconnectBlack();
    _backend.Advance(Match::AbsenceLimit);
    EXPECT_EQ(EndOf(White()), std::pair(Game::WHITE_WIN, Game::OPPONENT_CONNECTIVITY_ERRORS));
}

TEST_F(MatchesTest, AMatchIsAbandonedUnlessBothCameAndMoved) {
    const std::function<void()> ways[] = {
        [this] { _backend.Advance(Match::ReadyLimit); },
        [this] { _backend.Call("DELETE", "/matchmaking/tickets/" + _bob.Ticket.Id, _bob.Player.IdToken); },
        [this] {
            _bob.JoinAndGetReady();
            _bob.Leave();
        },
    };
    // The same two players go through all three ways, so an abandoned match that counted as
    // completed would show in the next summary too.
    for (const auto& stayAway : ways) {
        _ann.Search();
        _bob.Search();
        _ann.JoinAndGetReady();
        stayAway();
        EXPECT_EQ(EndOf(_ann), std::pair(Game::NO_RESULT, Game::ABANDONED));
        EXPECT_EQ(
            SummaryItem(_ann, Summary::Item::kOnboardingProgress).onboarding_progress().completed_games(), 0);
    }
}

TEST_F(MatchesTest, ThreeGamesGiveTheFirstEloAndLaterOnesMoveIt) {
    for (const auto kind :
         {Summary::ONBOARDING_STEP, Summary::ONBOARDING_STEP, Summary::ONBOARDING_COMPLETED}) {
        Start();
        _bob.Surrender();
        EXPECT_EQ(_ann.Latest(Action::kShowSummary).show_summary().kind(), kind);
    }
    const int firstElo = SummaryItem(_ann, Summary::Item::kOnboardingResult).onboarding_result().elo();
    EXPECT_GT(firstElo, SummaryItem(_bob, Summary::Item::kOnboardingResult).onboarding_result().elo());

    Start();
    _ann.Surrender();
    const auto elo = SummaryItem(_ann, Summary::Item::kEloProgress).elo_progress().elo();
    EXPECT_EQ(elo.previous_value(), firstElo);
    // Ann is rated above Bob, and by Elo the stronger side loses more for a defeat than it would
    // against an equal. Bob gains exactly what she loses.
    EXPECT_LT(elo.value_change(), -16);
    EXPECT_EQ(SummaryItem(_bob, Summary::Item::kEloProgress).elo_progress().elo().value_change(),
              -elo.value_change());
    EXPECT_EQ(SummaryItem(_ann, Summary::Item::kXpProgress).xp_progress().xp().current_value(), 3 * 10 + 2);
}

TEST_F(MatchesTest, APersonAloneGetsAComputerWhoMovesAndAnswersOffers) {
    _ann.Search();
    _bob.Search({{"room_id", "pawn"}});
    EXPECT_EQ(_ann.Ticket.Status, Online::Ticket::STATUS_IN_PROGRESS);
    _backend.Advance(Backend::Tickets::WaitForPeople);
    _ann.JoinAndGetReady();
    EXPECT_NE(_ann.Ticket.OpponentDto.value().Name, "Bob");

    // The computer moves on its own turn, so as White Ann has to open the game first. As Black she
    // just waits for the computer's first move.
    if (_ann.IsWhite()) {
        _ann.Move("e2e4");
    }
    _backend.Advance(10s);
    ASSERT_TRUE(RunUntil([this] { return _ann.Latest(Action::kMove).has_move(); }));

    _ann.Send([](auto& request) { request.mutable_propose_draw(); });
    _backend.Advance(Match::ComputerAnswerPause);
    EXPECT_TRUE(_ann.Latest(Action::kSetDrawState).set_draw_state().should_inform_about_proposal_rejection());
}

TEST_F(MatchesTest, AHintFindsTheMate) {
    Start();
    Play("f2f3 e7e5 g2g4");
    Black().Send([](auto& request) { request.mutable_hint(); });
    ASSERT_TRUE(RunUntil([this] { return Black().Latest(Action::kShowHint).has_show_hint(); }));
    EXPECT_EQ(Black().Latest(Action::kShowHint).show_hint().move_code(), "d8h4");
    EXPECT_FALSE(White().Latest(Action::kShowHint).has_show_hint());
}

TEST_F(MatchesTest, ASearchThatCannotSucceedIsNotFound) {
    _backend.Run([](Services& services) {
        // Adds a kind of search that looks in a pool where nobody else waits and gives up after 10
        // seconds. After that its ticket can no longer be found.
        services.Get<Backend::Tickets>().AddKind("nobody", [](const auto&, const auto&) {
            return Backend::Search{.Terms = {.RoomId = "pawn"}, .Pool = "empty", .Patience = 10s};
        });
    });
    _ann.Search({{"nobody", "yes"}});
    _backend.Advance(10s);
    EXPECT_EQ(_ann.ReadTicket().Body["error"]["type"], Online::ApiErrorType::NotFound);
    EXPECT_EQ(_ann.Search({{"room_id", "cellar"}}).Status, 404);
    EXPECT_EQ(_ann.Search(Json::object()).Status, 400);
}

} // namespace
} // namespace Chess::Testing
