// The levels and puzzles that ship with the game.

#include "core/json/loading_model_helper.h"
#include "engine/facade/facade.h"
#include "engine/facade/multi_board.h"
#include "game/model/engine_component.h"
#include "learning/challenges/map/challenges_scene_view_model.h"
#include "learning/challenges/progress/challenge_rewards.h"
#include "puzzles/prover/mate_prover.h"
#include "support/async.h"

namespace Chess::Learning {
namespace {

using testing::AnyOf;

// T has to fit the records of the file it names: "levels" is read as Level here and "challenges"
// as Challenge.
template <class T>
std::vector<T> Packaged(const QString& name) {
    return LoadingModelHelper::ParseJson<T>(ReadResource("data/" + name + ".json").value(), name);
}

// Gives one puzzle per field, in the order of the fields, so a puzzle that two fields share comes
// twice. The puzzle file is parsed at the first call only. For an id that is not in it, find
// returns the end, the index equals the size, and at() throws.
std::vector<Challenge> PuzzlesOf(const Level& level) {
    static const auto all = Packaged<Challenge>("challenges");
    std::vector<Challenge> puzzles;
    for (const Field& field : level.mini_game.fields) {
        puzzles.push_back(all.at(std::ranges::find(all, field.challenge_id, &Challenge::id) - all.begin()));
    }
    return puzzles;
}

// Walks the knight's jumps depth first. The start is not put into the set beforehand; it gets
// there when a jump leads back to it, so a start without jumps gives an empty set.
std::set<int> ReachableFields(const Level& level) {
    const Engine::MultiBoard board(level.FieldCount());
    std::set<int> reached;
    for (std::vector open{level.mini_game.start_field}; !open.empty();) {
        const int field = open.back();
        open.pop_back();
        for (const Engine::MoveObject& jump : board.GetAvailableMovesAsObject(field)) {
            // Only a field seen for the first time is opened again; without this the walk would go
            // back and forth for ever.
            if (reached.insert(jump.secondSquare).second) {
                open.push_back(jump.secondSquare);
            }
        }
    }
    return reached;
}

/// A phone that searches 200,000 positions a second, whatever this machine is doing: the engine reads its
/// clock once in a hundred.
Engine::Environment SlowPhone() {
    // Two readings make one tick: the readings give 0, 1, 1, 2. At a hundred positions a reading,
    // that is 200 positions a millisecond. The count is shared, so that copies of the clock go on
    // from the same reading.
    return {.clock = [readings = std::make_shared<int>()] { return Duration(++*readings / 2); }, .seed = 1};
}

TEST(ChallengeContent, EveryLevelCanBeFinishedAndIsHarderThanTheLast) {
    const auto levels = Packaged<Level>("levels");
    ASSERT_EQ(levels.size(), ChallengesSceneViewModel::LevelPositions.size());
    std::set<QString> positions;
    double lastDifficulty = 0;
    for (int index = 0; const Level& level : levels) {
        SCOPED_TRACE(level.id);
        EXPECT_EQ(level.Index(), index++);
        EXPECT_EQ(std::ssize(ReachableFields(level)), level.FieldCount());
        EXPECT_NO_THROW(LevelReward(level));
        for (const Field& field : level.mini_game.fields) {
            EXPECT_THAT(field.gold, AnyOf(0, 25, 50, 100));
        }
        double moves = 0;
        std::set<int> players;
        for (const Challenge& puzzle : PuzzlesOf(level)) {
            // Only the placement of the pieces is compared, over all levels: the same pieces with
            // the other side to move count as a repeat.
            EXPECT_TRUE(positions.insert(puzzle.fen.section(' ', 0, 0)).second) << puzzle.id.toStdString();
            moves += puzzle.moves;
            players.insert(puzzle.player);
        }
        EXPECT_EQ(players, (std::set{0, 1}));
        // The average has to rise strictly: after 16 fields with 24 moves, 1.5 each, the next
        // level needs more than 1.5.
        EXPECT_GT(moves / level.FieldCount(), lastDifficulty);
        lastDifficulty = moves / level.FieldCount();
    }
}

struct LevelPuzzles : testing::TestWithParam<int> {};

TEST_P(LevelPuzzles, AreExactMatesThatTheHintFindsInTime) {
    Engine::Facade engine(SlowPhone());
    for (const Challenge& puzzle : PuzzlesOf(Packaged<Level>("levels").at(GetParam()))) {
        const std::string fen = puzzle.fen.toStdString();
        SCOPED_TRACE(fen);
        Engine::Toolbox position;
        position.SetPosition(fen, "");
        EXPECT_EQ(position.board.GetSideToMove(), puzzle.player);
        EXPECT_FALSE(Engine::Logic::IsKingLeftInCheck(position.board));

        const auto mate = Puzzles::FindForcedMate(position, puzzle.moves);
        ASSERT_TRUE(mate);
        // The limit is the announced number of moves, so a smaller result means that a faster mate
        // exists.
        EXPECT_EQ(mate->Moves, puzzle.moves);
        // A mate in one may have several solutions; a longer one needs a single first move.
        EXPECT_TRUE(puzzle.moves == 1 || mate->Keys.size() == 1);

        // One engine serves all puzzles of the level, so each is announced as a new game before
        // its hint.
        engine.OnNewGame(fen, "", puzzle.player);
        const auto hint =
            engine.GetMateHint(fen, "", puzzle.moves, Game::EngineComponent::HintMaxSearchTime.count());
        EXPECT_THAT(mate->Keys,
                    testing::Contains(Engine::MoveDecoder::ParseMove(position.board, hint.ToString())));
    }
}

// The parameters are 0 to 9, the indexes of the levels. An added level needs a wider range to be
// tested.
INSTANTIATE_TEST_SUITE_P(ChallengeContent, LevelPuzzles, testing::Range(0, 10));

TEST(MateProver, TellsMateFromStalemateAndFindsTheFastest) {
    const auto movesToMate = [](const char* fen, int limit) {
        Engine::Toolbox position;
        position.SetPosition(fen, "");
        return Puzzles::FindForcedMate(position, limit).value_or(Puzzles::ForcedMate{}).Moves;
    };
    EXPECT_EQ(movesToMate("7k/8/6K1/8/8/8/8/R7 w - - 0 1", 3), 1);
    // From f6 the king must come closer first, as in Kg6 Kg8 Ra8, which a limit of 1 rules out. No
    // mate reads as 0.
    EXPECT_EQ(movesToMate("7k/8/5K2/8/8/8/8/R7 w - - 0 1", 3), 2);
    EXPECT_EQ(movesToMate("7k/8/5K2/8/8/8/8/R7 w - - 0 1", 1), 0);
    // Kg6 leaves Black without a move but not in check, which must not count.
    EXPECT_EQ(movesToMate("7k/7P/5K2/8/8/8/8/8 w - - 0 1", 1), 0);
    EXPECT_EQ(movesToMate("7k/7P/8/6K1/8/8/8/8 w - - 0 1", 2), 0);
}

} // namespace
} // namespace Chess::Learning
