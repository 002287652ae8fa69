/*
 * Moves pieces by taps, drags, swipes, hints and undos and checks that the board shown agrees with
 * the engine's position. ExpectBoardInStep or a comparison of ShownPosition with EnginePosition
 * settles that once things are at rest, while short Advance steps look into a flight or a drag
 * before it ends. Board positions are measured in squares from the top left corner, so e4 seen
 * from White's side is centred on (4.5, 4.5). Most tests play on the fixture's TheGame; the puzzle
 * tests make and own a ChallengeGame.
 */
#include "game/board_test.h"
#include "game/model/challenge_game.h"
#include "game/skins/board_preferences.h"
#include "runtime/random.h"

namespace Chess::Testing {
namespace {

using Moves = BoardTest;
using testing::Contains;
using testing::DoubleEq;
using testing::Each;
using testing::Gt;
using testing::Lt;

TEST_F(Moves, PiecesAppearByTurnsFromBothCampsBeforeAnyResult) {
    // The moves end in mate, so the list has to carry the set-up as well as the result: the side
    // comes second and the loss last but one.
    const auto actions = ToAnimatedActionList(Engine::Facade().OnNewGame(StartFen, "f2f3 e7e5 g2g4 d8h4", 0));
    EXPECT_EQ(actions[1].actionType, ActionType::ACTION_SET_SIDE);
    EXPECT_EQ(actions.end()[-2].actionType, ActionType::ACTION_GAME_LOST);

    BoardModel& board = Open().Board();
    QStringList order;
    for (int beat = 0; beat < 3; ++beat) {
        // The looks fall at 180, 250 and 320 ms, one beat of 70 ms apart, and each finds one new
        // piece per camp. The scan runs by rising tile number, so White's piece comes first in
        // each pair: a1 h8, then a2 h7, then b1 g8.
        Advance(beat == 0 ? 180ms : 70ms);
        for (int tile = 0; tile < 64; ++tile) {
            if (board.HasPiece(tile) && board.PieceAt(tile)->Scale() > 0 &&
                !order.contains(board.TileName(tile))) {
                order << board.TileName(tile);
            }
        }
    }
    EXPECT_EQ(order.join(' '), "a1 h8 a2 h7 b1 g8");

    // The easing spans each piece's whole pop, its wait included: the last of each camp, after sixteen
    // beats, already grows at 1.1 s, and all have settled at 1.41 s.
    const auto scales = [&] {
        std::vector<double> scales;
        for (int tile = 0; tile < 64; ++tile) {
            if (board.HasPiece(tile)) {
                scales.push_back(board.PieceAt(tile)->Scale());
            }
        }
        return scales;
    };
    // The loop has used up 320 ms, so this reaches 1100 ms and the next step 1410 ms.
    Advance(780ms);
    EXPECT_THAT(scales(), Each(Gt(0)));
    EXPECT_THAT(scales(), Contains(Lt(1)));
    Advance(310ms);
    EXPECT_THAT(scales(), Each(DoubleEq(1)));
}

TEST_F(Moves, APressShowsTargetsOrAMistake) {
    Save(StartFen, "e2e4 d7d5");
    BoardModel& board = Open().Board();
    EXPECT_EQ(MarkAt(board, "d7"), "opponent_move_start");
    EXPECT_EQ(MarkAt(board, "d5"), "opponent_move_end");

    Tap(board, "e4");
    EXPECT_EQ(MarkAt(board, "e4"), "start");
    EXPECT_EQ(MarkAt(board, "e5"), "path");
    EXPECT_EQ(MarkAt(board, "d5"), "path_capture");
    // With e4 picked, h6 is neither a target nor a piece to pick. The mark lasts while the finger
    // is down, so press and release are sent apart here instead of through Tap.
    board.Input()->Press(board.GetTilePosition(Square("h6")));
    EXPECT_EQ(MarkAt(board, "h6"), "wrong");
    board.Input()->Release(board.GetTilePosition(Square("h6")));
    EXPECT_EQ(MarkAt(board, "h6"), "");
    EXPECT_THAT(TakeSounds(), ElementsAre("positive_sound", "negative_sound"));

    // The two settings work independently: the target f3 loses its mark, while e4 gets one for
    // being movable. Pulsing is kept for the picked piece, so a marked e4 stays still.
    Get<BoardPreferences>().SetMoveHighlightsEnabled(false);
    Get<BoardPreferences>().SetAvailablePieceHighlightsEnabled(true);
    Tap(board, "g1");
    EXPECT_EQ(MarkAt(board, "f3"), "");
    EXPECT_EQ(MarkAt(board, "e4"), "available_piece");
    EXPECT_FALSE(board.PieceAt(Square("e4"))->IsPulsing());
    EXPECT_TRUE(board.PieceAt(Square("g1"))->IsPulsing());
    EXPECT_TRUE(board.PieceAt(Square("g1"))->IsRaised()) << "pulsing over its neighbours";
    Tap(board, "b8");
    EXPECT_FALSE(board.PieceAt(Square("b8"))->IsRaised()) << "the opponent's piece is not picked";
}

TEST_F(Moves, AFlightSwellsAndTheEngineWaitsOutItsThinkingTime) {
    Save(StartFen, {}, PlayerColor::White, 5);
    auto& game = Open(QStringList{"e7e5"});
    const ChessPiece* pawn = game.Board().PieceAt(Square("e2"));
    TapMove("e2e4");
    // A flight takes 150 ms per square, so e2e4 lasts 300 ms. Half way the pawn stands at 1.2
    // times its size and the buttons are locked; at the end the move is in the save.
    Advance(150ms);
    EXPECT_NEAR(pawn->Scale(), 1.2, 0.01);
    EXPECT_FALSE(game.AreButtonsInteractable());
    Advance(150ms);
    EXPECT_EQ(Get<GamePreferenceManager>().Game.LEN, "e2e4");

    // This tap comes in the engine's turn and must leave no trace, neither now nor in the moves
    // checked below.
    TapMove("d2d4");
    Advance(1499ms);
    EXPECT_TRUE(game.IsCpuThinking());
    // 1499 and 301 ms make 1800: 1500 ms of thinking and then 300 ms for the two squares of e7e5.
    Advance(301ms);
    EXPECT_EQ(game.GetLen(), "e2e4 e7e5");
    ExpectBoardInStep();
}

TEST_F(Moves, ADraggedPieceGoesBackUnlessItIsDroppedOnATarget) {
    auto& game = Open();
    BoardModel& board = game.Board();
    // A drop on a square that is no target, a drop above the upper edge, a cancelled gesture and a
    // popup. The popup has to come last, because it stays up and blocks further play, as the end
    // of the test confirms.
    const std::function<void()> endings[] = {
        [&] { board.Input()->Release(board.GetTilePosition(Square("e5"))); },
        [&] { board.Input()->Release({4.5, -1}); },
        [&] { board.Input()->Cancel(); },
        [&] { game.OnPopupShow(); },
    };
    for (const auto& end : endings) {
        board.Input()->Press(board.GetTilePosition(Square("e2")));
        // One frame more than the hold time, so that the press has turned into a drag before the
        // finger moves.
        Advance(GestureRecognizer::HoldTimeThreshold + Clock::FrameInterval);
        board.Input()->Move(board.GetTilePosition(Square("e4")));
        // The dragged piece hangs 1.5 squares above the finger: the finger is at (4.5, 4.5) on e4,
        // the piece at (4.5, 3).
        EXPECT_EQ(board.PieceAt(Square("e2"))->Position(), QPointF(4.5, 3));
        EXPECT_EQ(board.Overlays().DragTile, Square("e4"));
        end();
        EXPECT_EQ(ShownPosition(board), EnginePosition(StartFen, ""));
        EXPECT_EQ(board.Overlays().DragTile, NoTile);
    }
    Play("e2e4");
    EXPECT_EQ(game.GetLen(), "") << "The popup is still up";
}

TEST_F(Moves, APieceHeldWhenTheGameEndsOrIsLockedGoesBackToItsSquare) {
    const Puzzle puzzle{"k7/8/1K6/8/8/8/8/7R w - - 0 1", PlayerColor::White, 1};
    const auto puzzleGame = Make<ChallengeGame>(puzzle);
    puzzleGame->StartGame();
    Advance(5s);
    // Both games must be ready before either is dragged in: the puzzle has had its five seconds,
    // and Open runs while this list is built.
    const std::pair<ChessGame*, std::function<void()>> endings[] = {
        {&Open(QStringList{"e7e5"}), [&] { TheGame->WinGameAction(); }},
        {puzzleGame.get(), [&] { puzzleGame->LockBoard(); }},
    };
    for (const auto& [game, end] : endings) {
        BoardModel& board = game->Board();
        // The puzzle has nothing on e2, so its rook on h1 is taken instead. Adding 16 to a tile
        // goes two ranks up, to e4 or h3.
        const int from = board.PieceAt(Square("e2")) ? Square("e2") : Square("h1");
        board.Input()->Press(board.GetTilePosition(from));
        Advance(GestureRecognizer::HoldTimeThreshold + Clock::FrameInterval);
        board.Input()->Move(board.GetTilePosition(from + 16));
        // Without this check a press that never became a drag would pass the test, as the piece
        // would not have left its square.
        ASSERT_TRUE(game->IsInState<PlayerDragPieceGameState>());
        end();
        ASSERT_TRUE(game->IsInState<GameOverState>());
        EXPECT_EQ(ShownPosition(board), EnginePosition(game->InitialFen(), game->GetLen()));
        EXPECT_EQ(board.Overlays().DragTile, NoTile);
    }
}

TEST_F(Moves, APawnDroppedOnItsPromotionSquareWaitsThereForTheChoiceAndFliesOnFromThere) {
    Save("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
    // The new queen on b8 gives check along the eighth rank, and e8e7 is a legal answer to it.
    auto& game = Open(QStringList{"e8e7"});
    BoardModel& board = game.Board();
    const QPointF finger = board.GetTilePosition(Square("b8")) + QPointF(0.3, 0.2);
    board.Input()->Press(board.GetTilePosition(Square("b7")));
    Advance(GestureRecognizer::HoldTimeThreshold + Clock::FrameInterval);
    board.Input()->Move(finger);
    board.Input()->Release(finger);
    ASSERT_TRUE(game.IsInState<PauseGameState>()) << "the choice is open";
    // The board still lists the pawn on b7, since the move is not made until a piece is chosen. It
    // is drawn where the finger left it, though no longer raised or dragged.
    const ChessPiece& pawn = *board.PieceAt(Square("b7"));
    EXPECT_EQ(pawn.Position(), finger + ChessPiece::DragOffset);
    EXPECT_DOUBLE_EQ(pawn.Scale(), 1);
    EXPECT_FALSE(pawn.IsRaised());
    EXPECT_EQ(board.Overlays().DragTile, NoTile);

    // From where it lies to its square, 1.33 squares away: 200 ms rather than the 150 ms of one square.
    game.ContinuePromotionWithFigure(Queen);
    ASSERT_EQ(board.Pieces()->Flying(), &pawn);
    // The pawn lies off its square by (0.3, 0.2 - 1.5) = (0.3, -1.3), a distance of 1.33. At 150
    // ms per square that is 200 ms, so it still flies at 180 ms and has landed at 210 ms.
    Advance(180ms);
    EXPECT_EQ(board.Pieces()->Flying(), &pawn);
    Advance(30ms);
    EXPECT_EQ(board.Pieces()->Flying(), nullptr);
    Advance(6s);
    EXPECT_EQ(game.GetLen(), "b7b8Q e8e7");
    ExpectBoardInStep();
}

TEST_F(Moves, ASwipeTooQuickToPickThePieceUpStillPlaysItsMove) {
    // A finger drags after 96 ms: the piece is left behind when it has moved on from its square by then.
    for (const Duration onTheWay : {48ms, 160ms}) {
        Save(StartFen);
        auto& game = Open(QStringList{"e7e5"});
        BoardModel& board = game.Board();
        board.Input()->Press(board.GetTilePosition(Square("e2")), true);
        board.Input()->Move(board.GetTilePosition(Square("e3")));
        Advance(onTheWay);
        board.Input()->Move(board.GetTilePosition(Square("e4")));
        board.Input()->Release(board.GetTilePosition(Square("e4")));
        Advance(6s);
        EXPECT_EQ(game.GetLen(), "e2e4 e7e5") << onTheWay.count();
    }
}

TEST_F(Moves, SpecialMovesAndTheirUndoKeepTheBoardInStep) {
    const struct {
        const char *Fen, *Move, *Reply;
    } cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", "e8c8"},
        {"4k3/8/8/3pP3/8/8/7P/4K3 w - d6 0 1", "e5d6", "e8d7"},
        {"4k3/7p/8/8/3p4/8/4P3/4K3 w - - 0 1", "e2e4", "d4e3"},
        {"r3k3/1P6/8/8/8/8/6p1/K6R w - - 0 1", "b7a8N", "g2h1B"},
    };
    for (const auto& [fen, move, reply] : cases) {
        Save(fen);
        auto& game = Open(QStringList{reply});
        Play(move);
        EXPECT_EQ(game.GetLen(), QString(move) + ' ' + reply);
        ExpectBoardInStep();
        // One request takes back the engine's reply and the player's move together, so the move
        // list ends up empty.
        game.OnUndoRequest();
        Advance(6s);
        EXPECT_EQ(game.GetLen(), "");
        ExpectBoardInStep();
    }
}

// Saving does nothing here, so the random games leave the stored game as the loop below set it.
struct UnsavedGame : ScriptedGame {
    explicit UnsavedGame(ClassicGameServices& services) : ScriptedGame(services) {}
    void SaveGame() override {}
};

TEST_F(Moves, RandomGamesWithRandomUndosKeepTheBoardInStep) {
    constexpr int Games = 200;
    constexpr int Turns = 40;
    // Without waiting times for the engine, FinishFlights alone brings a whole turn to its end,
    // and no clock has to be advanced.
    SetRemote("minimum_turn_wait_time_ms", 0);
    SetRemote("cpu_level_turn_time_ms", 0);
    Log::SetEnabled(false);
    // Castling, en passant and promotion are all a few moves away.
    const QString sharp = "r3k2r/1P3p1p/8/2pP2P1/1p2p3/8/P2P1Pp1/R3K2R w KQkq c6 0 1";
    for (int seed = 0; seed < Games && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        // The player, the engine and the undos draw from this one seeded source, so the seed in
        // the trace is enough to repeat a failing game.
        Random chance(seed);
        // Seeds 0 to 3 pair both positions with both colours: 0 and 1 take the sharp one, 2 and 3
        // the start, and odd seeds switch the colour. 200 games give each pair 50 times.
        Get<GamePreferenceManager>().Game = {seed % 4 < 2 ? sharp : StartFen};
        Get<GamePreferenceManager>().SetPlayerColor(ColorOf(seed % 2));
        TheGame = Make<UnsavedGame>();
        auto& game = *TheGame;
        const auto pick = [&] {
            MoveObject move = chance.Pick(game.Engine().GetAvailableMoves(game.InitialFen(), game.GetLen()));
            const bool isPawn = game.Board().PieceAt(move.firstSquare)->GetPieceIndex() == Pawn;
            // Dividing by 8 gives the rank from 0 to 7, and the remainder by 7 is zero for just
            // the first and the last. Square 60 gives 7 and then 0, a promotion; square 27 gives
            // 3. Other moves must carry 0.
            move.promotedPiece = isPawn && move.secondSquare / 8 % 7 == 0 ? chance.Range(1, 5) : 0;
            return move;
        };
        game.Cpu = [&] { return CompletedTask(pick()); };
        game.StartGame();
        game.Board().FinishFlights();
        for (int turn = 0; turn < Turns && !game.IsGameOver(); ++turn) {
            const QString before = game.GetLen();
            // An undo needs two plies to take back, and then comes in about one turn out of five.
            const bool isUndo = game.PlyCount() > 1 && chance.Value() < 0.2;
            isUndo ? game.OnUndoRequest() : TapMove(QString::fromStdString(pick().ToString()));
            game.Board().FinishFlights();
            // A turn that changes nothing would leave the board in step as well and hide a tap or
            // an undo that was ignored.
            ASSERT_NE(game.GetLen(), before);
            ExpectBoardInStep();
        }
    }
    Log::SetEnabled(true);
    // Each also accepts an empty list, so a "Double move" report is allowed but not required; a
    // report with another text fails.
    EXPECT_THAT(Fakes.Crashes.Exceptions, testing::Each(QString("Double move")));
}

TEST_F(Moves, ACheckIsMarkedUntilItIsAnswered) {
    Save(StartFen, "d2d4 e7e6 a2a4 f8b4");
    auto& game = Open();
    EXPECT_EQ(MarkAt(game.Board(), "e1"), "check");
    // With the d pawn gone, the bishop on b4 sees the king through d2. Both ends of the check are
    // marked, and c2c3 closes the line.
    EXPECT_EQ(MarkAt(game.Board(), "b4"), "check");
    Play("c2c3");
    EXPECT_EQ(MarkAt(game.Board(), "e1"), "");
}

TEST_F(Moves, TheMarksStayAsTheyWereUntilTheFlightHasLanded) {
    Save(StartFen, "d2d4 e7e6 a2a4 f8b4");
    auto& game = Open(QStringList{"g8f6"});
    BoardModel& board = game.Board();
    Tap(board, "c2");
    Tap(board, "c3");
    // Two plain taps start the move, so that the test can look into the 150 ms flight of one
    // square. 50 ms is inside it; the 200 ms below go past its end but not as far as the engine's
    // reply.
    Advance(50ms);
    ASSERT_TRUE(game.IsInState<MoveAnimationGameState>());
    EXPECT_EQ(MarkAt(board, "e1"), "check");
    EXPECT_EQ(MarkAt(board, "c2"), "start");
    EXPECT_EQ(MarkAt(board, "c3"), "path");
    Advance(200ms);
    ASSERT_FALSE(game.IsInState<MoveAnimationGameState>());
    EXPECT_EQ(MarkAt(board, "e1"), "");
    EXPECT_EQ(MarkAt(board, "c2"), "");
}

TEST_F(Moves, ACaptureAndEnPassantAreAnnounced) {
    Save("4k3/8/8/3pP3/8/8/7P/4K3 w - d6 0 1");
    auto& game = Open();
    QStringList heard;
    QObject::connect(&game, &ChessGame::OnCaptureAction, [&](PlayerColor side, int kind) {
        heard << Format("{} takes {}, still shown: {}", SideOf(side), kind,
                        game.Board().HasPiece(Square("d5")));
    });
    QObject::connect(&game, &ChessGame::OnEngineAction, [&] { heard << "en passant " + game.GetLen(); });
    Play("e5d6");
    EXPECT_THAT(heard, ElementsAre("0 takes 0, still shown: true", "en passant e5d6"));
}

TEST_F(Moves, ReviewStepsWaitForEachOtherAndShowTheAnalysis) {
    Save(StartFen, "f2f3 e7e5 g2g4 d8h4");
    auto& game = Open();
    game.Engine().SetInReviewMode(true);
    EXPECT_TRUE(Get<ReviewStatus>().IsGameInReviewMode);
    game.Actions().Play(game.Engine().Undo(StartFen, "f2f3 e7e5 g2g4 d8h4", 1));
    // Queued while the first step is still to play. Its move list is one ply shorter, since it
    // describes the position the first step will leave behind.
    game.Actions().Play(game.Engine().Undo(StartFen, "f2f3 e7e5 g2g4", 1));
    EXPECT_TRUE(game.IsGameOver());
    EXPECT_FALSE(game.CanReview());
    Advance(3s);
    EXPECT_EQ(ShownPosition(game.Board()), EnginePosition(StartFen, "f2f3 e7e5"));
    // The board has gone back two plies, but the game keeps its four: a review changes what is
    // shown, not what was played.
    EXPECT_EQ(game.PlyCount(), 4);

    game.CurrentPlayer().SetLastMove(MoveOf("f2f3"));
    game.CurrentPlayer().KingNegativeFields = {Square("f2")};
    game.UpdateBoardScheme();
    EXPECT_EQ(game.Board().Overlays().FirstArrow,
              (BoardArrow{Square("f2"), Square("f3"), ArrowColor::Yellow}));
    EXPECT_EQ(MarkAt(game.Board(), "f2"), "fire_yellow");

    // The first analysis move gets the red arrow and the second the green one. They take the place
    // of the yellow arrow for the last move.
    game.AnalysisMoves = {MoveOf("g2g4"), MoveOf("e2e4")};
    game.UpdateBoardScheme();
    EXPECT_EQ(game.Board().Overlays().FirstArrow.Color, ArrowColor::Red);
    EXPECT_EQ(game.Board().Overlays().SecondArrow,
              (BoardArrow{Square("e2"), Square("e4"), ArrowColor::Green}));
    EXPECT_EQ(MarkAt(game.Board(), "g4"), "wrong_move_path");
    // Review mode was switched on through this game's engine, and it must end with the game.
    TheGame.reset();
    EXPECT_FALSE(Get<ReviewStatus>().IsGameInReviewMode);
}

TEST_F(Moves, APuzzleRestartsInMidFlightAndHintsAtItsMate) {
    const Puzzle puzzle{"k7/8/1K6/8/8/8/8/7R w - - 0 1", PlayerColor::White, 1};
    const auto game = Make<ChallengeGame>(puzzle);
    game->StartGame();
    Tap(game->Board(), "h1");
    Tap(game->Board(), "h2");
    // The rook has just taken off for h2. The popup and the reset cut into that flight, and five
    // seconds later nothing of the move may be left on the board.
    game->OnPopupShow();
    game->ResetGame();
    Advance(5s);
    EXPECT_EQ(ShownPosition(game->Board()), EnginePosition(puzzle.Fen, ""));

    game->OnHintRequest();
    ASSERT_TRUE(RunUntil([&] { return game->IsInState<PlayerTurnGameState>(); }));
    // A single tap on the target is enough, because the hint has already picked the rook on h1.
    Tap(game->Board(), "h8");
    Advance(2s);
    EXPECT_EQ(game->GetLen(), "h1h8");
    EXPECT_EQ(Get<GameEndStrings>().Label, LabelType::WIN);
}

TEST_F(Moves, APuzzleShownWithItsMovesRestartsFromItsPosition) {
    const Puzzle puzzle{"k7/8/1K6/8/8/8/8/7R w - - 0 1", PlayerColor::White, 2, "h1h2 a8b8"};
    const auto game = Make<ChallengeGame>(puzzle);
    game->StartGame();
    Advance(5s);
    ASSERT_EQ(game->GetLen(), "h1h2 a8b8");
    // The puzzle opened with one of its two moves used up. The reset drops the moves it was shown
    // with, returns to the bare position and gives both moves back.
    game->ResetGame();
    Advance(5s);
    EXPECT_EQ(game->GetLen(), "");
    EXPECT_EQ(game->AvailableMoves(), 2);
    EXPECT_EQ(ShownPosition(game->Board()), EnginePosition(puzzle.Fen, ""));
    EXPECT_TRUE(game->IsInState<PlayerTurnGameState>());
}

} // namespace
} // namespace Chess::Testing
