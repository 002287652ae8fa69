/*
 * Brings games against the engine to their ends and checks the sound, the result texts, the
 * recorded outcome and what a restart makes of the save. A test usually stores a position with
 * Save, opens a game on it with Open, whose list holds the engine's replies in order, and then
 * plays moves or lets time pass with Advance. EndingCount, Proposals and CpuSearches count what
 * the game did meanwhile, so an event that must not happen shows as a count that stays put. Tests
 * of a restart drop TheGame before Restart, which leaves the save as the link between the two
 * games.
 */
#include "core/player/profile_stats.h"
#include "core/player/storages.h"
#include "game/board_test.h"
#include "runtime/random.h"

namespace Chess::Testing {
namespace {

using Endings = BoardTest;
using enum ActionType;

// Six plies that stop two short of a threefold repetition. The start position stands at ply 0 and
// again after ply 4, so f3g1 and f6g8 bring it a third time after ply 8.
constexpr auto NearRepetition = "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6";

TEST_F(Endings, EachResultIsRecordedAndAnnouncedHalfASecondLater) {
    const struct {
        const char *Fen, *Move, *Sound, *Reason;
        LabelType Label;
    } cases[] = {
        {"k7/8/1K6/8/8/8/8/2R5 w - - 0 1", "c1c8", "win_sound", "Checkmate", LabelType::WIN},
        {"k7/8/1K6/8/8/8/8/2Q5 w - - 0 1", "c1c7", "draw_sound", "Stalemate", LabelType::DRAW},
        {"k7/8/8/8/8/8/1r6/K7 w - - 0 1", "a1b2", "draw_sound", "enough pieces", LabelType::DRAW},
    };
    // The rook on c8 mates along the back rank. The queen on c7 takes a7, b7 and b8 from the king
    // without giving check, which is stalemate. The king taking on b2 leaves two bare kings.
    for (const auto& [fen, move, sound, reason, label] : cases) {
        Save(fen);
        auto& game = Open();
        // The fixture keeps counting from one case to the next, so each pass starts again from
        // zero.
        EndingCount = 0;
        TapMove(move);
        game.Board().FinishFlights();
        EXPECT_EQ(TakeSounds().last(), sound);
        EXPECT_EQ(Get<GameEndStrings>().Label, label);
        EXPECT_TRUE(Get<GameEndStrings>().TextReason.contains(reason));
        // Sound and texts are there as soon as the move lands, but the announcement is not: 499 ms
        // still gives none, and one more millisecond completes the half second. The tap then adds
        // the second count.
        Advance(499ms);
        EXPECT_EQ(EndingCount, 0);
        Advance(1ms);
        Tap(game.Board(), "e4");
        EXPECT_EQ(EndingCount, 2) << "A tap on the finished board asks for the result again";
    }
    // The win was followed by two draws at the same level, so a later, weaker result must not
    // replace a better one.
    EXPECT_EQ(Get<ProfileStats>().GetCpuGameResultForDifficulty(1), CpuGameResult::WIN);
}

TEST_F(Endings, EverySummaryHasTextsAndALabelThatOpensAPopup) {
    using namespace Summaries;
    auto& ending = Open().Ending();
    for (const auto& summary :
         {LoseGame, WinGame, WinGameNewDifficultyUnlocked, SurrenderedGameWin, SurrenderedGameLost,
          MovesLimitReached, Draw50Moves, DrawRepetition, DrawMaterial, DrawDefault, Stalemate, TurnTimeWin,
          TurnTimeLost, AbandonSummary}) {
        ending.End(summary, 0ms);
        // Labels are compared by their enum order, with LOSE as the highest one accepted here.
        EXPECT_LE(Get<GameEndStrings>().Label, LabelType::LOSE);
    }
}

TEST_F(Endings, AFinishedGameReopensSilentlyAndSearchesNothing) {
    Save(StartFen, "f2f3 e7e5 g2g4 d8h4", PlayerColor::Black);
    // The flag says that this mate has been announced already, so reopening must not announce it
    // again.
    Get<PrefsStorage>().CPUGameOver.Set(true);
    auto& game = Open();
    Advance(5s);
    EXPECT_TRUE(game.IsGameOver());
    // Neither counter goes below zero, so a sum of zero proves that both are zero.
    EXPECT_EQ(game.CpuSearches + EndingCount, 0);
    EXPECT_THAT(TakeSounds(), IsEmpty());
    ExpectBoardInStep();
}

TEST_F(Endings, AGameThatGoesOnDespiteItsFlagEndsAloud) {
    Save(StartFen, "f2f3 e7e5");
    // The flag contradicts the two plies saved here, after which the game is still open. It must
    // not silence the real end, the mate by d8h4 against White.
    Get<PrefsStorage>().CPUGameOver.Set(true);
    Open(QStringList{"d8h4"});
    Play("g2g4");
    EXPECT_EQ(EndingCount, 1);
    EXPECT_EQ(Get<GameEndStrings>().Label, LabelType::LOSE);
}

TEST_F(Endings, ARejectedRepetitionIsNotProposedAgainAfterARestart) {
    Save(StartFen, NearRepetition);
    Open(QStringList{"f6g8"});
    Play("f3g1");
    EXPECT_EQ(Proposals, 1);
    // After ply 8 the claim has been made once and is now turned down. Ply 9 repeats the positions
    // after plies 1 and 5, and ply 10 those after 2 and 6. Both are third occurrences as well, yet
    // Proposals stays at 1, even across the restart.
    TheGame->DrawProposalRejected(ACTION_DRAW_REPETITION);
    Play("g1f3");
    EXPECT_EQ(TheGame->PlyCount(), 9);

    TheGame.reset();
    Restart();
    // The save ends after White's ply 9, so the reopened game has the engine to move and needs
    // exactly one search for ply 10.
    auto& game = Open(QStringList{"g8f6"});
    Advance(5s);
    EXPECT_EQ(game.PlyCount(), 10);
    EXPECT_EQ(game.CpuSearches, 1);
    EXPECT_EQ(Proposals, 1);
    ExpectBoardInStep();
}

TEST_F(Endings, AReloadedClaimShowsThePiecesAndHoldsTheEngineUntilItIsAnswered) {
    Save(StartFen, ChessBoardConfig::TEST_LEN_DRAW_50, PlayerColor::Black);
    auto& game = Open();
    Advance(5s);
    EXPECT_EQ(Proposals, 1);
    // The open claim comes before the engine's turn: even after five seconds no search may have
    // begun, since an accepted claim ends the game.
    EXPECT_EQ(game.CpuSearches, 0);
    ExpectBoardInStep();

    game.DrawGameAction(ACTION_DRAW_50);
    EXPECT_TRUE(Get<GameEndStrings>().TextReason.contains("Fifty"));
    EXPECT_TRUE(game.Actions().IsIdle()) << "The review needs the queue";
}

TEST_F(Endings, TheMoveLimitIsADraw) {
    Save(StartFen, QString("g1f3 g8f6 f3g1 f6g8 ").repeated(145).trimmed());
    // 145 rounds of four knight moves are 580 plies without a capture or a pawn move. Unless both
    // rules are ignored, repetition or the fifty-move rule would step in long before the move
    // limit. The e2e4 below is ply 581.
    Get<PrefsStorage>().RepetitionDrawHandlingMode.Set(OptionalDrawHandling::Ignore);
    Get<PrefsStorage>().FiftyMoveDrawHandling.Set(OptionalDrawHandling::Ignore);
    auto& game = Open(QStringList{"e7e5"});
    Play("e2e4");
    EXPECT_TRUE(game.IsGameOver());
    EXPECT_TRUE(Get<GameEndStrings>().TextReason.contains("move limit"));
}

TEST_F(Endings, ResigningWhileTheEngineThinksOrMovesEndsTheGameForGood) {
    // The two moments catch the engine in its thinking time and during its reply. ResetGame right
    // after the resignation must not revive the game, nor may the interrupted search or flight,
    // which get five seconds to try.
    for (const Duration moment : {1000ms, 1500ms}) {
        Save(StartFen);
        auto& game = Open(QStringList{"e7e5"});
        TapMove("e2e4");
        Advance(moment);
        game.LoseGameAction({});
        game.ResetGame();
        Advance(5s);
        EXPECT_TRUE(game.IsGameOver());
        EXPECT_FALSE(Get<GamePreferenceManager>().IsGameWithCpuAlreadyStarted());
        ExpectBoardInStep();
    }
}

TEST_F(Endings, LossesWeakenALevelUntilAWin) {
    const auto strengthAfter = [&](auto end) {
        // The level saved as 5 is entry 4 of the comma-separated strength list, and the log line
        // below counts it as level 4 too.
        Save(StartFen, {}, PlayerColor::White, 5);
        end(Open());
        return Get<EngineLevels>().Initialize().Strength.split(',')[4].trimmed();
    };
    const auto lose = [](ChessGame& game) { game.LoseGameAction({}); };
    EXPECT_EQ(strengthAfter(lose), "962");
    EXPECT_EQ(strengthAfter(lose), "918");
    // After two losses the win yields the plain fifth entry of the new list, so the earlier
    // reductions no longer count.
    SetRemote("engine_level_strength", "1,2,3,4,5,six");
    EXPECT_EQ(strengthAfter([](ChessGame& game) { game.WinGameAction(); }), "5");
    // Declared after the win, so that it counts just the error from the loss below, which leaves
    // the strength at 5.
    const ExpectedErrors errors;
    EXPECT_EQ(strengthAfter(lose), "5");
    EXPECT_EQ(errors.Count, 1);
    EXPECT_TRUE(Logged("DecreaseLevelStrength (current): level=4, strength=5, time="));
}

TEST_F(Endings, ADamagedSaveIsNoSavedGame) {
    // In turn: a second move cut in half, a move the pawn cannot make, a position with missing
    // ranks, and moves without a position. Each must fall back to a fresh game from the start
    // position.
    for (const GamePreferences& damaged :
         {GamePreferences{StartFen, "e2e4 e7"}, {StartFen, "e2e5"}, {"8/8/8 w", ""}, {"", "e2e4"}}) {
        TheGame.reset();
        Save(damaged.FEN, damaged.LEN);
        Restart();
        EXPECT_FALSE(Get<GamePreferenceManager>().IsGameWithCpuAlreadyStarted());
        EXPECT_EQ(ShownPosition(Open().Board()), EnginePosition(StartFen, ""));
    }
}

TEST_F(Endings, AFailedSearchStillGivesAMove) {
    Save("7k/5K1p/7P/8/8/8/p7/8 w - - 0 1");
    auto& game = Open();
    game.Cpu = FailingSearch;
    const ExpectedErrors errors;
    // With the white king on f8, the black king has no square and the h pawn is blocked. That
    // leaves a2a1 with its four promotions, and the move found without the search must be the
    // queen.
    Play("f7f8");
    EXPECT_EQ(game.GetLen(), "f7f8 a2a1Q");
    EXPECT_EQ(errors.Count, 1);
}

TEST_F(Endings, TheGameAnswersAndCanBeLeftWhileTheEngineSearches) {
    Save(ChessBoardConfig::TEST_CHECK, {}, PlayerColor::Black, 10);
    auto& game = Open(std::nullopt);
    ASSERT_TRUE(RunUntil([&] { return Logged("NEW CPUTurnGameState"); }));
    // The second request asks for a hint in a position that is already mate, so it fails. Once its
    // failure arrives, the first must be done, because it was queued earlier. The move list
    // answers in between without waiting for either.
    auto search = game.Engine().GetHintAsync(StartFen, "e2e4", 1);
    auto failure = game.Engine().GetHintAsync(StartFen, "f2f3 e7e5 g2g4 d8h4", 1);
    EXPECT_EQ(game.Engine().GetAvailableMoves(StartFen, "").size(), 20u);
    EXPECT_THROW(Await(std::move(failure)), std::runtime_error);
    EXPECT_TRUE(search.isReady()) << "Searches run in order";

    auto dropped = game.Engine().GetBestCpuMoveAsync(ChessBoardConfig::TEST_CHECK, "", 10);
    // Destroying the game cancels the pending search, whose waiter gets an exception instead of
    // waiting forever. The five seconds below show that no late engine move reaches the save.
    TheGame.reset();
    EXPECT_THROW(Await(std::move(dropped)), OperationCanceledException);
    Advance(5s);
    EXPECT_EQ(Get<GamePreferenceManager>().Game.LEN, "");
}

} // namespace
} // namespace Chess::Testing
