/*
 * Turns the scripts of the opening lessons into moves with comments, and these into board steps
 * that can be played forward and back. The parser reads the text, PracticeBoardState works out the
 * steps or gives nothing for a faulty script, and a step player or the lesson's screen shows them
 * on a board. Positions are checked against the rules engine, which replays the same moves from
 * the same start. The tests move the clock themselves, so a step ends only when they let time
 * pass.
 */
#include "account_support/player_data.h"
#include "core/texts/localization_manager.h"
#include "engine/rules/toolbox.h"
#include "game/module.h"
#include "learning/book/book_data.h"
#include "learning/book/module.h"
#include "learning/practice/practice_game_view_model.h"
#include "ui/framework/home/home_context.h"
#include "ui_support/screen_test.h"

namespace Chess::Testing {
namespace {

using namespace Learning;

const QString FromTheStart = "#FEN " + QString::fromStdString(std::string(Engine::StartFen)) + "\n";

/// Whether the board shows the position that the engine reaches by these moves.
testing::AssertionResult Shows(const Game::BoardModel& board, const QString& fen, const QString& len) {
    // The engine replays the moves in len, separated by spaces, and its board is compared tile by
    // tile. The failure names the first tile that differs.
    Engine::Toolbox game;
    game.SetPosition(fen.toStdString(), len.toStdString());
    for (int tile = 0; tile < board.TileCount(); ++tile) {
        const Game::ChessPiece* piece = board.PieceAt(tile);
        // A tile without a piece gives a null pointer, which has to match the engine's value for
        // empty.
        const int shown =
            piece ? Engine::Piece::CreatePiece(Game::SideOf(piece->GetPieceColor()), piece->GetPieceIndex())
                  : Engine::Piece::Empty;
        if (shown != game.board.GetPiece(tile)) {
            return testing::AssertionFailure()
                   << Engine::Square::ToString(tile) << " after " << len.toStdString();
        }
    }
    return testing::AssertionSuccess();
}

struct PracticeTest : ScreenTest {
    PracticeTest() {
        Use(RegisterTestPlayerData);
        Use(Game::RegisterGame);
        Use(RegisterBookData);
        Use([](Services& services) {
            services.Add<PracticeGameContext>();
            AddView<PracticeGameViewModel>(services);
        });
    }

    // The index is the place of the lesson among the openings in the book, so tests that name one
    // depend on that order.
    const BookPage& Opening(int index) { return *Get<BookData>().PagesOf(CategoryId::Openings).at(index); }

    PracticeGameViewModel& Open(const BookPage& opening) {
        Get<PracticeGameContext>().OpenPracticeGameScreen(opening);
        Window->FinishTransition();
        return Get<PracticeGameViewModel>();
    }

    static Game::BoardModel& BoardOf(PracticeGameViewModel& lesson) {
        return *qobject_cast<Game::BoardModel*>(lesson.State().Board);
    }
};

TEST_F(PracticeTest, AScriptGivesItsMovesWithCommentsAndMarks) {
    // The script is untidy on purpose. Line ends and spaces around a comment are dropped, and "#
    // two" with a space after the sign is text, not a command. Of the two highlights for the first
    // move the later one holds, and its empty entry is skipped. The start position may come after
    // a move.
    const OpeningPractice practice = PracticeParser::Parse(
        "#MOVE e1g1\r\n  One. \r# two\n#HIGHLIGHT a1 danger\n#HIGHLIGHT d5,, e4 danger\n#CASTLING O-O\n"
        "#FEN late\n \n#AUTOMOVE a2a1q\n#EOF");

    // The third entry follows the two moves and adds no code to Len.
    ASSERT_EQ(practice.Moves.size(), 3);
    EXPECT_EQ(practice.Fen, "late");
    EXPECT_EQ(practice.Len, "e1g1 a2a1q ");
    const PracticeMove& first = practice.Moves[0];
    EXPECT_EQ(first.Comments, QStringList({"One.", "# two"}));
    EXPECT_THAT(first.Highlights, testing::ElementsAre(testing::Key("d5"), testing::Key("e4")));
    EXPECT_EQ(first.Castling, PracticeMove::CastlingType::Short);
    EXPECT_FALSE(practice.Moves[1].IsPlayerMove);
    // The code a2a1q splits into a2, a1 and the piece q.
    EXPECT_EQ(practice.Moves[1].GetFieldsFromCode()[2], "q");
}

TEST_F(PracticeTest, AFaultyScriptIsLoggedAndGivesNoLesson) {
    // Commands and highlight types are case-sensitive, and castling is written with the letter O,
    // not with zeros. The last two scripts are well formed but cannot be played: e4 is empty at
    // the start, and X names no piece.
    const std::pair<QString, const char*> cases[] = {
        {"#MOVE e2e4", "Failed to parse practice string"},
        {FromTheStart + "#MOVE", "Failed to parse practice string"},
        {FromTheStart + "Hello", "Unxpected move comment text"},
        {FromTheStart + "#move e2e4", "Unsupported command: move"},
        {FromTheStart + "#CASTLING O-O", "#CASTLING command must be used in move context"},
        {FromTheStart + "#MOVE e1g1\n#CASTLING 0-0", "Castling notation error: 0-0 not supported"},
        {FromTheStart + "#MOVE e2e4\n#HIGHLIGHT e4", "#HIGHLIGHT command syntax error"},
        {FromTheStart + "#MOVE e2e4\n#HIGHLIGHT e4 Danger", "Unknown highlight type: Danger"},
        {FromTheStart + "#MOVE e2e4\n#HIGHLIGHT e4,e4 danger", "highlighted twice"},
        {FromTheStart + "#MOVE e4e5", "There is no piece"},
        {FromTheStart + "#MOVE a2a8X", "Unhandled piece code: X"},
    };
    for (const auto& [script, reason] : cases) {
        // Several rows expect the same message, so one left over from an earlier script would hide
        // a failure.
        Logs.clear();
        EXPECT_FALSE(PracticeBoardState::Of(PracticeParser::Parse(script))) << reason;
        EXPECT_TRUE(Logged(reason)) << reason;
    }
}

TEST_F(PracticeTest, EveryLessonInEveryLanguageIsLegalChessWithACommentOnEachMove) {
    for (const auto language : LocalizationManager::GetAvailableLanguages()) {
        // Set before the scripts are read, so that each round parses the lessons in its own
        // language.
        Get<LocalizationManager>().SetCurrentLanguage(language);
        for (const BookPage* opening : Get<BookData>().PagesOf(CategoryId::Openings)) {
            const OpeningPractice practice = opening->Practice();
            const auto lesson = PracticeBoardState::Of(practice);
            ASSERT_TRUE(lesson) << opening->Title().toStdString();
            PracticeStepPlayer end(Get<Game::GameServices>(), Get<Clock>());
            // Sets up the final position at once, without playing the moves, so this checks the
            // steps as they were worked out and not their animation.
            end.SetUp(lesson->EndPosition());
            EXPECT_TRUE(Shows(end.Board(), practice.Fen, practice.Len));
            for (const PracticeMove& move : practice.Moves) {
                EXPECT_FALSE(move.Comments.isEmpty()) << move.Code.toStdString();
            }
        }
    }
}

TEST_F(PracticeTest, EnPassantCastlingAndPromotionPlayForwardAndBack) {
    // Black's double step allows e5d6 en passant, Black then castles on the queen's side, and
    // g7h8N captures and promotes in one move.
    const QString fen = "r3k2n/3p2P1/8/4P3/8/8/8/4K3 b q - 0 1";
    const OpeningPractice practice = PracticeParser::Parse(
        "#FEN " + fen + "\n#MOVE d7d5\n#MOVE e5d6\n#MOVE e8c8\n#CASTLING O-O-O\n#MOVE g7h8N");
    const auto lesson = PracticeBoardState::Of(practice).value();
    PracticeStepPlayer player(Get<Game::GameServices>(), Get<Clock>());
    player.SetUp(lesson.StartPosition());

    // All are asked for at once, and wait their turn.
    for (int move = 0; move < 4; ++move) {
        // Steps asked for while others run are queued, not dropped; the ten seconds below are
        // enough for all four moves.
        player.Play(lesson.GetSteps(move, false), {}, [](const auto&) {});
    }
    Get<Clock>().Advance(10s);
    EXPECT_TRUE(Shows(player.Board(), fen, practice.Len));

    for (int move = 3; move >= 0; --move) {
        player.Play(lesson.GetSteps(move, true), {.IsReversed = true}, [](const auto&) {});
        Get<Clock>().Advance(2s);
        // Taking back move 3 leaves the first three codes, and taking back move 0 leaves none,
        // which is the start position.
        EXPECT_TRUE(Shows(player.Board(), fen, practice.Len.split(' ').first(move).join(' ')));
    }
}

TEST_F(PracticeTest, StepsComeBackInTheOppositeOrderAsTheyWereStored) {
    const OpeningPractice practice = PracticeParser::Parse(
        "#FEN r3k2n/3p2P1/8/4P3/8/8/8/4K3 b q - 0 1\n#MOVE d7d5\n#MOVE e5d6\n#MOVE g7h8N");
    const auto lesson = PracticeBoardState::Of(practice).value();
    using enum PracticeBoardState::Step::StepType;

    const auto forward = lesson.GetSteps(2, false);
    // A capture with promotion has three steps: the pawn jumps to h8, the piece there is taken,
    // and the pawn is replaced.
    ASSERT_EQ(forward.size(), 3u);
    EXPECT_EQ(forward[0].Type, Jumps);
    EXPECT_EQ(forward[1].Type, Capture);
    EXPECT_EQ(forward[2].Type, Replace);
    // The steps themselves are unchanged and only their order is turned round. Playing them
    // backwards is left to the IsReversed option of the player.
    EXPECT_EQ(lesson.GetSteps(2, true), (std::vector{forward[2], forward[1], forward[0]}));

    // Before the first move: the opposite of its jump, d5 back to d7.
    ASSERT_TRUE(lesson.CanGetSteps(PracticeBoardState::ZeroStep));
    const auto zero = lesson.GetSteps(PracticeBoardState::ZeroStep, false);
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0].Type, Jumps);
    // Tiles count from a8, row by row: d5 is 3 × 8 + 3 = 27 and d7 is 1 × 8 + 3 = 11.
    EXPECT_EQ(zero[0].FieldIndex, (std::vector{27, 11}));
    // The script has the moves 0 to 2 besides the zero step, so both numbers lie just outside.
    for (const int outside : {-2, 3}) {
        EXPECT_FALSE(lesson.CanGetSteps(outside));
        EXPECT_THROW(lesson.GetSteps(outside, false), std::out_of_range);
    }
}

TEST(PracticeMonologState, OffersTheTextsBeforeAndAfterTheOneOnShow) {
    struct Case {
        QStringList texts;
        int index;
        bool hasNext;
        bool hasPrevious;
    };
    // The last row has an index but no texts: an index above zero is not enough for a previous
    // text.
    const Case cases[] = {
        {{"one", "two", "three"}, 0, true, false},
        {{"one", "two", "three"}, 1, true, true},
        {{"one", "two", "three"}, 2, false, true},
        {{"one"}, 0, false, false},
        {{}, 0, false, false},
        {{}, 1, false, false},
    };
    for (const Case& c : cases) {
        const PracticeMonologState state{.MonologTexts = c.texts, .MonologTextIndex = c.index};
        EXPECT_EQ(state.HasNextText(), c.hasNext) << c.texts.size() << " " << c.index;
        EXPECT_EQ(state.HasPreviousText(), c.hasPrevious) << c.texts.size() << " " << c.index;
    }
}

TEST_F(PracticeTest, StepsGoThroughTheCommentsBeforeTheyMoveAPiece) {
    auto& lesson = Open(Opening(0));
    // Sends one request, lets the piece land, and returns the step with the index of the comment
    // on show.
    const auto step = [&](auto request) {
        (lesson.*request)();
        Get<Clock>().Advance(2s);
        return std::pair(lesson.State().TimelineState.CurrentStep,
                         lesson.State().MonologState.MonologTextIndex);
    };
    const auto next = &PracticeGameViewModel::RequestNextMove;
    const auto previous = &PracticeGameViewModel::RequestPreviousMove;

    // The position before the first move has a single comment, so the first request already moves
    // a piece.
    EXPECT_EQ(step(next), std::pair(1, 0));
    EXPECT_EQ(step(previous), std::pair(0, 0));
    EXPECT_FALSE(lesson.State().MonologState.PreviousStepButtonAvailable);
    // The sixth move has two comments.
    for (int move = 1; move <= 6; ++move) {
        EXPECT_EQ(step(next), std::pair(move, 0));
    }
    // The second comment comes without a new step, and going back passes through the comments in
    // the same way.
    EXPECT_EQ(step(next), std::pair(6, 1));
    EXPECT_EQ(step(previous), std::pair(6, 0));
    EXPECT_EQ(step(previous), std::pair(5, 0));

    // Back on the bishop's move, its threat against f7 is marked again.
    const auto& paints = BoardOf(lesson).Paints();
    EXPECT_NE(paints.at(Engine::Square::F7), paints.at(Engine::Square::F2));
    EXPECT_EQ(paints.at(Engine::Square::F7), paints.at(Engine::Square::C4));
    // Looking at the first six moves does not count as solving the lesson.
    EXPECT_FALSE(Opening(0).Solved());
}

TEST_F(PracticeTest, LeavingInMidStepDoesNotStallTheNextLesson) {
    auto& lesson = Open(Opening(0));
    lesson.RequestNextMove();
    // The second request comes with no time in between, so the lesson is left with a step still
    // running.
    lesson.RequestNextMove();
    Get<HomeContext>().OpenSettingsScreen();
    Window->FinishTransition();

    Open(Opening(3)).RequestNextMove();
    Get<Clock>().Advance(1s);
    // The screen's model is shared, so lesson now shows the other opening. Its board must hold
    // that opening's first move and nothing of the steps left behind.
    EXPECT_TRUE(Shows(BoardOf(lesson), Opening(3).Practice().Fen, "d2d4"));
    EXPECT_TRUE(lesson.State().MonologState.NextButtonInteractable);
}

} // namespace
} // namespace Chess::Testing
