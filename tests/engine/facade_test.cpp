/*
 * Tests the Facade, which takes a starting position and a text of moves on each call and answers
 * with a list of actions for a display. Brief turns such a list into one line of text, so that the
 * kind and order of the actions can be compared at once. The tests follow a game through its
 * calls: setting up, playing, undoing, ending and asking for searches, then the errors for bad
 * input. Some state does outlast a call, such as review mode, level strengths, the side to move
 * and the exceptions switch. MultiBoard, the knight's board of several sizes, is checked at the
 * end.
 */
#include "engine/support.h"

#include "engine/base/glob.h"
#include "engine/facade/facade.h"
#include "engine/facade/multi_board.h"

#include <future>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

/// A short form of a list, such as "MOVE e2 e4, UPDATE_LEN 'e2e4', SWITCH_SIDE".
std::string Brief(const ActionList& actions) {
    std::string text;
    for (const MoveAction& action : actions) {
        // The size of the literal counts its terminating zero, so it is 7, which is the length of
        // the prefix with its underscore: ACTION_MOVE becomes MOVE.
        text.append(text.empty() ? "" : ", ")
            .append(ActionName(action.actionType).substr(std::size("ACTION")));
        const auto add = [&text](const auto& field, auto nameOf) {
            if (field) {
                text.append(" ").append(nameOf(*field));
            }
        };
        add(action.resultType, [](ResultType result) { return std::to_string(static_cast<int>(result)); });
        add(action.color, Color::NameColor);
        for (const auto& piece : {action.piece, action.secondPiece}) {
            add(piece, Piece::NamePiece);
        }
        for (const auto& square : {action.square, action.secondSquare, action.thirdSquare}) {
            add(square, Square::ToString);
        }
        add(action.special,
            [](SpecialMoveType type) { return type == SpecialMoveType::EN_PASSANT ? "ep" : "none"; });
        text += action.history.empty() ? "" : " '" + action.history + "'";
    }
    return text;
}

/// A hundred reversible plies without a repetition; the last one gives check.
constexpr std::string_view RookTourFen = "7k/8/8/8/8/8/r7/1R5K b";
std::string RookTour(int plies) {
    // The rooks walk cycles of 7 and 8 squares, so no position comes back for 112 plies.
    const std::vector<std::string> black = {"a2", "a3", "a4", "a5", "a6", "a7", "a8"};
    const std::vector<std::string> white = {"b1", "c1", "d1", "e1", "f1", "f2", "d2", "b2"};
    std::vector<std::string> moves;
    // 56 is the least common multiple of 7 and 8, so both rooks are back on their first squares
    // together only after 56 moves each.
    for (int i = 0; i < 56; ++i) {
        moves.push_back(black[i % 7] + black[(i + 1) % 7]);
        moves.push_back(white[i % 8] + white[(i + 1) % 8]);
    }
    return Repeated(moves, plies);
}

class FacadeTest : public testing::Test {
protected:
    // Switches the exceptions back on after each test, so that one which turned them off does not
    // affect the tests after it.
    ~FacadeTest() override { facade.SetExceptions(true); }

    // Must be declared before the facade, because members are initialised in this order and the
    // facade's initialiser uses it.
    std::shared_ptr<RecordingPrinter> console = std::make_shared<RecordingPrinter>();
    Facade facade{{TestEnvironment().clock, 1, console}};
};

TEST_F(FacadeTest, ShowsAPositionWithItsCheckAndResult) {
    // One action clears the board, one sets the side and 32 add the pieces.
    EXPECT_EQ(facade.OnNewGame(StartFen, "  ", Color::White).size(), 34u);
    EXPECT_EQ(Brief(facade.OnNewGame("k7/8/1K6/8/8/8/8/7R w", "h1h8", Color::Black)),
              "CLEARALL, SET_SIDE Black, ADD White K b6, ADD Black K a8, ADD White R h8, CHECK a8 h8, "
              "GAME_LOST a8 h8, SET_RESULT 1 White");
    // Eight knight moves bring the start position back for the second time, so it has then stood
    // three times.
    EXPECT_THAT(Brief(facade.SetPosition(StartFen, KnightShuffle(8), false)),
                EndsWith("h8, DRAW_REPETITION, SET_RESULT 104"));
    EXPECT_THAT(Brief(facade.PositionToActionList()), EndsWith("ADD Black R h8"));
}

TEST_F(FacadeTest, ListsEachKindOfMoveAndItsUndo) {
    const std::string_view white = "r3k2r/1P6/8/3pP3/8/8/8/R3K2R w KQkq d6";
    const std::string_view black = "r3k2r/8/8/8/3pP3/8/1p6/4K3 b kq e3";
    // Each case holds the position, the move, the actions for playing it and those for undoing it.
    // An undo runs the steps backwards: after castling the rook returns before the king, and a
    // captured piece is added once the capturer has left. The last case is a double check, so
    // CHECK names the king and then both attackers.
    const std::vector<std::tuple<std::string_view, std::string, std::string, std::string>> cases = {
        {StartFen, "e2e4", "MOVE e2 e4, UPDATE_LEN 'e2e4'", "MOVE e4 e2"},
        {white, "e1g1", "MOVE e1 g1, MOVE h1 f1, UPDATE_LEN 'e1g1'", "MOVE f1 h1, MOVE g1 e1"},
        {black, "e8c8", "MOVE e8 c8, MOVE a8 d8, UPDATE_LEN 'e8c8'", "MOVE d8 a8, MOVE c8 e8"},
        {white, "e5d6", "MOVE e5 d6, REMOVE d5, UPDATE_LEN 'e5d6', SPECIAL ep", "MOVE d6 e5, ADD Black P d5"},
        {black, "d4e3", "MOVE d4 e3, REMOVE e4, UPDATE_LEN 'd4e3', SPECIAL ep", "MOVE e3 d4, ADD White P e4"},
        {white, "b7a8q", "MOVE b7 a8, REMOVE a8, CHANGE White P Q a8, UPDATE_LEN 'b7a8Q', CHECK e8 a8",
         "MOVE a8 b7, ADD Black R a8, REMOVE b7, ADD White P b7"},
        {black, "b2b1N", "MOVE b2 b1, CHANGE Black P N b1, UPDATE_LEN 'b2b1N'",
         "MOVE b1 b2, REMOVE b2, ADD Black P b2"},
        {"4k3/8/8/8/4N3/8/8/4R2K w", "e4f6", "MOVE e4 f6, UPDATE_LEN 'e4f6', CHECK e8 e1 f6", "MOVE f6 e4"},
    };
    for (const auto& [fen, move, played, undone] : cases) {
        const int mover = Board(fen).GetSideToMove();
        EXPECT_EQ(Brief(facade.PlayMove(fen, "", move)), played + ", SWITCH_SIDE");
        EXPECT_EQ(facade.GetSideToMove(), Color::Other(mover));
        // Asks for two plies where only one was played; the undo stops at the starting position,
        // which leaves SET_LEN with an empty history.
        EXPECT_EQ(Brief(facade.Undo(fen, move, 2)), undone + ", SET_LEN, END_UNDO");
        EXPECT_EQ(facade.GetSideToMove(), mover);
    }
}

TEST_F(FacadeTest, UndoesSeveralPliesAndShowsTheCheckThatComesBack) {
    // Each undone ply is followed by the history left after it, but a check is reported just once,
    // for the final position: without g7g6 the queen on h5 attacks e8 again. The trailing space in
    // the history does no harm.
    EXPECT_EQ(Brief(facade.Undo(StartFen, "e2e4 f7f6 d1h5 g7g6 h5g6 ", 2)),
              "MOVE g6 h5, ADD Black P g6, SET_LEN 'e2e4 f7f6 d1h5 g7g6', MOVE g6 g7, SET_LEN 'e2e4 f7f6 "
              "d1h5', CHECK e8 h5, END_UNDO");
}

TEST_F(FacadeTest, ListsAPromotionOnceAndAsksForItsPiece) {
    const std::string_view fen = "7k/4P3/8/8/8/8/r7/7K w";
    // The four promotions of the e7 pawn share their squares and appear as one move.
    EXPECT_THAT(facade.GetAvailableMoves(fen, ""),
                ElementsAre(MoveObject(Square::E7, Square::E8), MoveObject(Square::H1, Square::G1)));
    // Without a piece letter the move is not played; the side to move stays White until the caller
    // sends the move again with its letter.
    EXPECT_EQ(Brief(facade.PlayMove(fen, "", "e7e8")), "ASK_FOR_PROMOTION e7 e8");
    EXPECT_EQ(facade.GetSideToMove(), Color::White);
    EXPECT_EQ(facade.GetLastMoveAsObject(fen, "e7e8n")->ToString(), "e7e8N");
    // Only the last move of the text is read, so the malformed one before it goes unnoticed.
    EXPECT_EQ(facade.GetLastMoveAsObject(fen, "e7e8x h8h7 ")->ToString(), "h8h7");
    EXPECT_FALSE(facade.GetLastMoveAsObject(fen, " "));
}

TEST_F(FacadeTest, EndsTheGameExceptInReview) {
    // Each case gives a position, the moves so far, the final move, and the expected ending in
    // play and in review. In review the draw, win and result actions become NONE, while CHECK and
    // SWITCH_SIDE stay. The two rook tours straddle the fifty-move rule: 98 plies and one more are
    // not yet a draw. After 99 plies White has moved 49 times, six rounds of eight and one step,
    // so its rook is on c1 and c1c8 is the hundredth ply.
    const std::vector<std::tuple<std::string_view, std::string, std::string, std::string, std::string>>
        cases = {
            {StartFen, "f2f3 e7e5 g2g4", "d8h4", "GAME_LOST e1 h4, SET_RESULT 1 Black", "NONE, NONE"},
            {"k7/8/1K6/8/8/8/8/7R w", "", "h1h8", "GAME_WON a8 h8, SET_RESULT 1 Black", "NONE, NONE"},
            {"k7/8/8/1Q6/8/8/8/2K5 w", "", "b5b6", "DRAW_STALEMATE, SET_RESULT 101", "NONE, NONE"},
            {"k7/8/8/8/8/8/r7/KB6 w", "", "a1a2", "DRAW_MATERIAL, SET_RESULT 102", "NONE, NONE"},
            {"7k/8/8/8/8/8/8/K6R b", Repeated({"h8g8", "h1g1", "g8h8", "g1h1"}, 7), "g1h1",
             "CHECK h8 h1, DRAW_REPETITION, SET_RESULT 104", "CHECK h8 h1, NONE, NONE"},
            {RookTourFen, RookTour(98), "a2a3", "SWITCH_SIDE", "SWITCH_SIDE"},
            {RookTourFen, RookTour(99), "c1c8", "DRAW_50, CHECK h8 c8, SET_RESULT 103",
             "NONE, CHECK h8 c8, NONE"},
        };
    // White is the player here, which makes a mate of White GAME_LOST and a mate of Black
    // GAME_WON.
    facade.OnNewGame(StartFen, "", Color::White);
    for (const auto& [fen, len, move, ending, endingInReview] : cases) {
        // Has to be reset for each case, since the previous round leaves review mode on.
        facade.SetInReviewMode(false);
        EXPECT_THAT(Brief(facade.PlayMove(fen, len, move)), EndsWith("'" + move + "', " + ending));
        facade.SetInReviewMode(true);
        // The text before the ending is the target square of MOVE rather than a quoted history: in
        // review no UPDATE_LEN is sent, and likewise Undo below sends no SET_LEN.
        EXPECT_THAT(Brief(facade.PlayMove(fen, len, move)), EndsWith(move.substr(2) + ", " + endingInReview));
        EXPECT_THAT(Brief(facade.SetPosition(fen, len + " " + move, false)),
                    Not(testing::ContainsRegex("RESULT|NONE")));
        EXPECT_THAT(Brief(facade.Undo(fen, len + " " + move, 1)), Not(testing::HasSubstr("LEN")));
    }
}

TEST_F(FacadeTest, TheMoveLimitEndsAGameWhoseDrawsWereDeclined) {
    // This is the 581st ply and still reports a repetition; the 582nd gives result 202 instead,
    // whether it is played or already part of the history of a new game.
    EXPECT_THAT(Brief(facade.PlayMove(StartFen, KnightShuffle(580), "g1f3")), EndsWith("SET_RESULT 104"));
    EXPECT_EQ(Brief(facade.PlayMove(StartFen, KnightShuffle(581), "g8f6")),
              "MOVE g8 f6, UPDATE_LEN 'g8f6', SET_RESULT 202");
    EXPECT_THAT(Brief(facade.OnNewGame(StartFen, KnightShuffle(582), 0)), EndsWith("h8, SET_RESULT 202"));
}

TEST_F(FacadeTest, RefusesBadMovesButLeavesKingSafetyToTheCaller) {
    facade.OnNewGame(StartFen, "", 0);
    // A wrong square, a wrong length or a move that stays in place is refused as malformed text,
    // before the rules of chess are asked.
    for (const char* text : {"e2e9", "e2e", "e2e4e4", "a1a1"}) {
        EXPECT_THROW(facade.PlayMove(StartFen, "", text), MalformedMoveRepresentationException) << text;
    }
    EXPECT_THAT([&] { facade.PlayMove(StartFen, " ", "e2e5"); },
                ThrowsWith<IllegalMoveException>(
                    "Chess exception: MODE_UNDEFINED Illegal PlayMove input!, position: " +
                    std::string(StartFen) + ", len: EMPTY last move e2e5"));
    // Black ignores the queen's check here, and PlayMove still accepts the move.
    EXPECT_NO_THROW(facade.PlayMove(StartFen, "e2e4 f7f6 d1h5", "a7a6"));
}

TEST_F(FacadeTest, TheExceptionsSwitchForgivesOnlyAKingLeftInCheck) {
    const std::string ignoredCheck = "e2e4 f7f6 d1h5 a7a6";
    EXPECT_THAT([&] { facade.SetPosition(StartFen, ignoredCheck, false); },
                ThrowsWith<IllegalMoveException>("MODE_SETTING Move from len leads to illegal position!"));

    facade.SetExceptions(false);
    // With the switch off, the history may go on even to the capture of the king on e8.
    EXPECT_NO_THROW(facade.GetAvailableMoves(StartFen, ignoredCheck + " h5e8"));
    // These still throw: a doubled space, an impossible pawn move, a move from an empty square,
    // plain junk, and a pawn that jumps to the en passant square d6 from a2.
    for (const char* len : {"e2e4  e7e5", "e2e5", "e4e5", "junk", "e2e4 a7a6 e4e5 d7d5 a2d6"}) {
        EXPECT_THAT([&] { facade.GetAvailableMoves(StartFen, len); },
                    ThrowsWith<IllegalMoveException>("Illegal move encountered in len!"));
    }
    EXPECT_THROW(facade.Undo(StartFen, "e2e4 e1g1", 1), IllegalMoveException);
    EXPECT_THAT([&] { facade.GetAvailableMoves(StartFen, KnightShuffle(601)); },
                ThrowsWith<ChessException>("MakeMove failure"));
}

TEST_F(FacadeTest, TheModeOfOneThreadDoesNotLabelAnothersError) {
    // Leaves this thread in another mode, so a mode shared between threads would show up in the
    // message of the second one.
    EXPECT_ANY_THROW(facade.SetPosition(StartFen, "junk", false));
    auto other =
        std::async(std::launch::async, [] { Facade(TestEnvironment()).PlayMove(StartFen, "", "e2e5"); });
    // The exception is thrown in the other thread and kept in the future; get throws it again
    // here.
    EXPECT_THAT([&] { other.get(); }, ThrowsWith<ChessException>("MODE_UNDEFINED"));
}

TEST_F(FacadeTest, TheHintUndoMarkerReachesOnlyTheFacadesOfTheSameGame) {
    // Black has just hung its queen; a commenting engine answers by offering the player help.
    const std::string_view fen = "rnb1kbnr/pppp1ppp/8/4p1q1/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq -";
    Environment game = TestEnvironment();
    game.isCommenting = true;
    // Both facades are built from one environment and therefore share the marker: one searches and
    // sets it, the other plays and passes it on. The fixture's facade belongs to a different
    // environment.
    Facade searches(game);
    Facade rules(game);
    EXPECT_TRUE(searches.GetBestMove(fen, "", 7).isHintUndoCombo);

    // Another game's facade neither takes the marker nor clears it.
    EXPECT_THAT(Brief(facade.PlayMove(StartFen, "", "e2e4")), EndsWith("'e2e4', SWITCH_SIDE"));
    EXPECT_FALSE(facade.GetBestMove(fen, "", 7).isHintUndoCombo);
    EXPECT_THAT(Brief(rules.PlayMove(fen, "", "f3g5")), EndsWith("'f3g5', HINT_UNDO_COMBO, SWITCH_SIDE"));
    // The first move has used the marker up, so the same call no longer reports it.
    EXPECT_THAT(Brief(rules.PlayMove(fen, "", "f3g5")), EndsWith("'f3g5', SWITCH_SIDE"));
}

TEST_F(FacadeTest, SplitsTheKingsStepsWithTheKingStillInPlace) {
    // The rook on h1 covers b1, so of the king's two free squares a2 is open to it and b1 is not.
    EXPECT_THAT(facade.GetSquaresForKing("7k/8/8/8/8/8/1P6/K6r w", "", 0), ElementsAre(Square::A2));
    EXPECT_THAT(facade.GetSquaresNotForKing("7k/8/8/8/8/8/1P6/K6r w", "", 0), ElementsAre(Square::B1));
    // Attacks are judged with the king on e1, where it shields f1 from the rook on a1. So f1 is
    // listed as open, while d1 is not.
    EXPECT_THAT(facade.GetSquaresForKing("7k/8/8/8/8/8/3PPP2/r3K3 w", "", 0), ElementsAre(Square::F1));
}

TEST_F(FacadeTest, SearchesWithoutALegalMoveOrAValidLevelThrow) {
    const std::string fen = "k7/8/1K6/8/8/8/8/7R w";
    const std::string where = " found! Initial position " + fen + ", moves h1h8";
    EXPECT_EQ(facade.GetHint(fen, "", 7).ToString(), "h1h8");
    EXPECT_EQ(facade.GetMateHint(fen, "", 1, 2000).ToString(), "h1h8");
    EXPECT_THAT([&] { facade.GetHint(fen, "h1h8", 11); }, ThrowsWith<std::runtime_error>("No hint" + where));
    EXPECT_THAT([&] { facade.GetMateHint(fen, "h1h8", 1, 2000); },
                ThrowsWith<std::runtime_error>("No mate hint" + where));
    // The move h1h8 is mate, so Black has nothing to return at a weak or at the strongest level.
    for (const int level : {1, 11}) {
        EXPECT_THAT([&] { facade.GetBestMove(fen, "h1h8", level); },
                    ThrowsWith<std::runtime_error>("No move" + where));
    }
    for (const int level : {-1, 12}) {
        EXPECT_THAT([&] { facade.GetBestMove(fen, "", level); },
                    ThrowsWith<std::out_of_range>("level should be between 0 and 11"));
    }
}

TEST_F(FacadeTest, ARejectedStrengthTextRestoresTheDefaults) {
    // A new game starts after the strengths are set, so that the node count belongs to a first
    // search at that strength.
    const auto nodesAtLevel7 = [&](std::string_view strengths) {
        facade.SetLevelStrength(strengths);
        facade.OnNewGame(BusyFen, "", 1);
        facade.GetBestMove(BusyFen, "", 7);
        return facade.GetNodesSearched();
    };
    EXPECT_GE(nodesAtLevel7("1,1,1,1,1,1,2000,1,1,1"), 22414u);
    // The seventh rating reads 2000 in both texts, but the bad tenth entry rejects the whole text:
    // neither that 2000 nor the one set just before survives, and the default searches far fewer
    // nodes.
    EXPECT_LT(nodesAtLevel7("1,1,1,1,1,1,2000,1,1,x"), 10000u);
}

TEST_F(FacadeTest, WritesItsConsoleLinesOnRequest) {
    facade.GetBestMove(StartFen, "e2e4", 1);
    facade.SetPosition("k7/8/8/8/8/8/8/6NK w", "", true);
    facade.SetVerbose();
    // The same search wrote nothing before SetVerbose, so the console holds just the board and
    // this one hint line.
    facade.GetBestMove(StartFen, "e2e4", 1);
    EXPECT_THAT(console->lines, ElementsAre(AllOf(testing::StartsWith("k . . . . . . .   8\n"),
                                                  EndsWith(". N K   1\n\na b c d e f g h\n")),
                                            "info string hint e2e4 a1a1"));
    // Index 8 is g1: clearing and the side come first, and the pieces follow from a1 on.
    EXPECT_EQ(facade.OnNewGame(StartFen, "", 0)[8].ToString(),
              "ACTION_ADD color White first piece: N firstSquare: g1 ");
}

TEST(MultiBoard, ListsTheKnightsJumpsInOrder) {
    // Jumps are tried in a fixed order; for a width w the offsets are w+2, -w-2, w-2, -w+2, 2w+1,
    // -2w-1, 2w-1 and -2w+1. From 5 on the board of width 4 this gives 11, then 3, 14 and 12, as
    // the others leave the board or wrap round its edge.
    const std::vector<std::tuple<int, int, std::vector<int>>> cases = {
        {16, 0, {6, 9}},    {16, 5, {11, 3, 14, 12}}, {64, 36, {46, 26, 42, 30, 53, 19, 51, 21}},
        {100, 0, {12, 21}}, {25, 24, {17, 13}},
    };
    for (const auto& [size, knight, targets] : cases) {
        std::vector<MoveObject> expected;
        for (const int target : targets) {
            expected.emplace_back(knight, target);
        }
        EXPECT_EQ(MultiBoard(size).GetAvailableMovesAsObject(knight), expected) << size << ' ' << knight;
    }
    // Square 9 ends the top row, and the tenth letter is k because j is left out.
    EXPECT_EQ(MultiBoard(100).GetName(9), "k10");
    EXPECT_EQ(MultiBoard(16).GetLetterString(), "a b c d");
    // Squares run from 0 to 15, so 16 is the first one out of range.
    EXPECT_THROW(MultiBoard(16).GetAvailableMovesAsObject(16), std::out_of_range);
    for (const int size : {0, 9, 20, 121}) {
        EXPECT_THAT([&] { MultiBoard{size}; },
                    ThrowsWith<std::invalid_argument>("This size of the board has not been implemented"));
    }
}

} // namespace
} // namespace Engine
