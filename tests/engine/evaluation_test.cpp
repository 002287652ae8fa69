/*
 * Pins the evaluation down term by term and as a whole. Small positions feed the pawn, piece,
 * pattern and endgame functions directly, with expected values written as sums of their parts;
 * whole evaluations go through Evaluate, which bypasses the caches. Random games then check that
 * exchanging the colours or using the caches changes nothing. The last tests cover the blur added
 * to a score and the weights that levels and personalities set.
 */
#include "engine/support.h"

#include "engine/base/random.h"
#include "engine/evaluation/endgame.h"
#include "engine/evaluation/eval.h"
#include "engine/rules/arbiter.h"

namespace Engine {
namespace {

/// The same position with the colours exchanged, as far as the evaluation reads it.
Board Mirrored(const Board& board) {
    std::string fen;
    for (int square = 0; square < Square::Count; ++square) {
        fen += board.IsEmpty(square) ? '1' : Piece::LetterOfPiece(board.GetPiece(square) ^ 1);
    }
    return Board(fen + (board.GetSideToMove() == Color::White ? " b" : " w"));
}

int Evaluate(const Board& board, const EvalSettings& settings = {}, int programSide = Color::White) {
    static Eval eval;
    return eval.Return(board, false, programSide, settings);
}

TEST(Eval, IsTheSameForBothColoursAndTheSameFromTheCaches) {
    Eval cached;
    Random random(3);
    for (int game = 0; game < 30; ++game) {
        Toolbox toolbox;
        toolbox.SetPosition(StartFen, "");
        // A reference, so it follows each move made in the toolbox below.
        const Board& board = toolbox.board;
        for (int ply = 0; ply < 250 && Arbiter::GetOutcome(board) == Arbiter::Outcome::Undecided; ++ply) {
            const int fresh = Evaluate(board);
            ASSERT_EQ(Evaluate(Mirrored(board), {}, Color::Black), fresh) << board.ToString();
            // The first call may have to fill the caches and the second can read them; both must
            // agree with the uncached value.
            for (int time = 0; time < 2; ++time) {
                ASSERT_EQ(cached.Return(board, true, Color::White, {}), fresh) << board.ToString();
            }
            const auto moves = Arbiter::GetLegalMoves(board);
            toolbox.MakeMove(moves[random.Next(0, static_cast<int>(moves.size()))], ply);
        }
    }
    EXPECT_EQ(Evaluate(Board(StartFen)), 0);
}

TEST(Eval, ScoresPawnsAndShelter) {
    // Doubled isolated a-pawns, the rear one on an open file; both passed.
    const PawnTerms doubled = EvaluatePawnStructure(Board("7k/8/8/8/P7/8/P7/7K w"), Color::White);
    // The sums come to -50 in the middlegame and -60 in the endgame.
    EXPECT_EQ(doubled.structure, (Tapered{-10 - 2 * 20, -20 - 2 * 20}));
    EXPECT_EQ(doubled.passers, (Tapered{10 + 30, 13 + 38}));

    // d3 is backward on an open file; e4 is defended, and stopped by e5.
    const PawnTerms chain = EvaluatePawnStructure(Board("7k/8/8/4p3/4P3/3P4/8/7K w"), Color::White);
    EXPECT_EQ(chain.structure, (Tapered{-18 + 2, -10 + 1}));
    EXPECT_EQ(chain.passers, Tapered{});

    // The f-file is central and stormed, the g-file is the king's own, and the h-file is open.
    EXPECT_EQ(EvaluatePawnStructure(Board("k7/6p1/8/8/5p2/6P1/5P2/6K1 w"), Color::White).shelter,
              (1 - 15) + (-7 + 0) + (-40 - 20));
}

TEST(Eval, ScoresPieceActivity) {
    Terms terms{};
    EvaluatePieces(Board("6k1/6p1/8/6N1/8/8/1B5P/K4R2 w"), Color::White, terms);
    EXPECT_EQ(terms[Term::Material], (Tapered{-18, -18}));
    EXPECT_EQ(terms[Term::Mobility], (Tapered{11 + 14 + 21, 8 + 12 + 30}));
    EXPECT_EQ(terms[Term::Tropism].mg, 28);
    EXPECT_EQ(terms[Term::KingAttack].mg,
              39); // The knight hits two squares of the zone, the bishop one, the rook three.
    EXPECT_EQ(terms[Term::Patterns], (Tapered{12 + 12, 12 + 12}));
}

TEST(Eval, RecognisesPatterns) {
    // The two knight cases differ only in the pawn on e4: a knight on c3 in front of its c2 pawn
    // costs 15 beside a lone d4 pawn, and nothing once e4 is there too.
    const std::vector<std::pair<std::string_view, Tapered>> cases = {
        {"4k3/B7/1p6/8/8/8/8/4K3 w", {-150, -150}},    {"4k3/8/7B/6p1/8/8/8/4K3 w", {-50, -50}},
        {"4k3/8/8/8/8/1P4P1/P4PB1/4K3 w", {8 - 5, 0}}, {"4k3/8/8/8/8/3n4/3P4/2BK4 w", {-50, -50}},
        {"4k3/8/8/8/8/8/8/5K1R w", {-50, 0}},          {"4k3/8/8/8/3P4/2N5/2P5/4K3 w", {-15, 0}},
        {"4k3/8/8/8/3PP3/2N5/2P5/4K3 w", {0, 0}},      {"4k3/8/2p5/2Pp4/3P4/8/8/4K3 w", {-15, 0}},
    };
    for (const auto& [fen, value] : cases) {
        EXPECT_EQ(EvaluatePatterns(Board(fen), Color::White), value) << fen;
    }
}

TEST(Eval, SkipsPieceActivityOnceOneSideIsFarAhead) {
    // Zeroing the mobility weight works as a probe: if the score changes, mobility was computed.
    // It does with an extra knight, and does not with an extra queen.
    EvalSettings blind;
    blind.options.programWeights[Term::Mobility] = 0;
    const Board knightUp("r1bqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w");
    const Board queenUp("rnb1kbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w");
    EXPECT_NE(Evaluate(knightUp, blind), Evaluate(knightUp));
    EXPECT_EQ(Evaluate(queenUp, blind), Evaluate(queenUp));
}

TEST(Eval, KnowsDrawishEndingsAndHowToMate) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"N/p", 0},   {"R/b", 16},  {"RN/r", 16}, {"QB/q", 16}, {"BN/n", 16},
        {"BB/n", 64}, {"RP/b", 64}, {"PP/p", 80}, {"P/p", 64},
    };
    for (const auto& [pieces, multiplier] : cases) {
        // Kings on a8 and a7 could not arise in a game, but the multiplier goes by the pieces
        // alone. White's stand before the slash and Black's after it.
        EXPECT_EQ(Endgame::GetDrawMultiplier(Board("k7/K7/" + pieces), Color::White), multiplier) << pieces;
    }
    EXPECT_EQ(Evaluate(Board("k7/8/8/8/8/8/8/KN6 w")), 0);
    // The bonus of 530 applies against a bare king; a single black pawn in the next case removes
    // it.
    EXPECT_EQ(Endgame::CheckmateHelper(Board("k7/8/1K6/8/8/8/8/7R w")), 200 - 30 + 5 * 72);
    EXPECT_EQ(Endgame::CheckmateHelper(Board("k7/p7/1K6/8/8/8/8/7R w")), 0);
}

TEST(Eval, TheBlurIsLopsidedAndFixedByTheGameKey) {
    const Board board(StartFen);
    const auto blur = [&](Key bits) {
        // The blur is taken from the board's key combined with the game key by XOR, so building
        // the game key this way leaves exactly the chosen bits.
        return Evaluate(board, {.evalDisturbance = 100, .gameKey = board.GetHashKey() ^ bits});
    };
    // The start position evaluates to 0, so what remains is the blur: the remainder of 199 by 100
    // is 99, less half of 100, giving 49. For -199 the remainder keeps its sign, giving -149, so
    // the range is not centred on zero.
    EXPECT_EQ(blur(199), 99 - 50);
    EXPECT_EQ(blur(static_cast<std::uint32_t>(-199)), -99 - 50);
}

TEST(Options, TheWeakerLevelsCareLessForActivity) {
    const std::vector<std::pair<int, std::array<int, 3>>> cases = {
        {3, {21, 30, 15}}, {7, {49, 70, 25}}, {10, {75, 100, 25}}, {0, {75, 100, 25}}};
    Options options;
    options.personalityCode = 8;
    // Level 0 gets the same full weights as level 10 and is not the weakest of the scale.
    for (const auto& [level, expected] : cases) {
        options.SetAdjustedDefault(level);
        const TermWeights& weights = options.programWeights;
        EXPECT_EQ((std::array{weights[Term::KingAttack], weights[Term::Mobility], weights[Term::Tropism]}),
                  expected)
            << level;
        EXPECT_EQ(options.opponentWeights, weights);
    }
    options.personalityCode = Options::Constrictor;
    options.SetPersonalityByGlobalCode();
    EXPECT_EQ(options.opponentWeights[Term::Mobility], 125);
}

} // namespace
} // namespace Engine
