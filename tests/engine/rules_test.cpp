/*
 * Checks the rules of the game against known counts and against themselves. Perft compares move
 * totals with published figures; random games started from the same positions then check that keys
 * stay consistent, that unmaking restores the board, and that the arbiter and the generator agree
 * on which moves exist. GenerateAllMoves may leave the king in check, whereas GetLegalMoves may
 * not, and several tests rely on that difference. The remaining ones fix the order of generated
 * moves and the conditions for a draw.
 */
#include "engine/support.h"

#include "engine/base/random.h"
#include "engine/rules/arbiter.h"
#include "engine/rules/move_list.h"
#include "engine/rules/perft.h"

namespace Engine {
namespace {

using Arbiter::Outcome;

struct PerftCase {
    std::string_view fen;
    int depth;
    std::uint64_t lines;
};

constexpr std::array<PerftCase, 6> PerftCases = {{
    {StartFen, 5, 4'865'609},
    {BusyFen, 4, 4'085'603},
    {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 5, 674'624},
    {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4, 422'333},
    {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4, 2'103'487},
    {"r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 4, 3'894'594},
}};

/// Calls `visit` with the positions of some random games from each perft position.
void ForRandomPositions(int games, auto visit) {
    // The fixed seed makes a failure repeat. Starting positions are taken in turn, so 12 games use
    // each of the six twice. A game ends after 40 plies or once it is decided, so the visitor only
    // sees positions with at least one legal move.
    Random random(7);
    for (int game = 0; game < games; ++game) {
        Toolbox toolbox;
        toolbox.SetPosition(PerftCases[game % PerftCases.size()].fen, "");
        for (int ply = 0; ply < 40 && Arbiter::GetOutcome(toolbox.board) == Outcome::Undecided; ++ply) {
            visit(toolbox.board);
            const auto moves = Arbiter::GetLegalMoves(toolbox.board);
            toolbox.MakeMove(moves[random.Next(0, static_cast<int>(moves.size()))], ply);
        }
    }
}

TEST(Rules, PerftGivesTheKnownCounts) {
    for (const auto& [fen, depth, lines] : PerftCases) {
        EXPECT_EQ(Perft(Board(fen), depth), lines) << fen;
    }
}

TEST(Rules, MakingKeepsKeysAndSumsAndUnmakingRestoresEverything) {
    Logic logic;
    ForRandomPositions(12, [&](const Board& before) {
        Board board = before;
        MoveList moves;
        moves.GenerateAllMoves(board);
        for (const Move move : moves) {
            logic.MakeMove(board, move, 0);
            // Rebuilding the board from its text gives keys and sums computed from nothing, to
            // compare with those updated move by move. The text does not carry the en passant
            // square, so its key has to be added by hand below.
            const Board fresh(board.ToString());
            const int passed = board.GetEnPassantSquare();
            const Key enPassant =
                passed == Square::None ? 0 : HashKeys::GetEnPassantKey(Square::FileOf(passed));
            const auto sums = [](const Board& b) {
                return std::tuple(b.GetPawnKey(), b.GetGamePhase(), b.GetScore(0), b.GetScore(1));
            };
            ASSERT_EQ(board.GetHashKey(), fresh.GetHashKey() ^ enPassant) << board.ToString();
            ASSERT_EQ(sums(board), sums(fresh)) << board.ToString();
            // The move was generated without regard to the king's safety, so its legality must
            // equal whether the king is out of check once it is made.
            ASSERT_EQ(Arbiter::IsMoveLegal(before, move), !Logic::IsKingLeftInCheck(board))
                << board.ToString();
            // Uses ply 1 because the move above still occupies ply 0; the two are unmade in
            // reverse order, each with its own ply.
            logic.MakeNullMove(board, 1);
            logic.UnmakeNullMove(board, 1);
            logic.UnmakeMove(board, move, 0);
            // A failed ASSERT leaves only this lambda, so the random games go on with the next
            // position.
            ASSERT_EQ(board, before) << before.ToString() << ' ' << MoveDecoder::MoveToString(move);
        }
    });
}

TEST(Rules, OfAllMoveCodesTheArbiterAcceptsJustTheGeneratedOnes) {
    ForRandomPositions(6, [](const Board& board) {
        MoveList generated;
        generated.GenerateAllMoves(board);
        std::vector<Move> accepted;
        // Runs from -1 to 36863: one negative code, then each value of the low twelve bits under
        // each of the nine values 0 to 8 above them.
        for (Move move = -1; move < 9 << 12; ++move) {
            if (Arbiter::IsMovePseudoLegal(board, move)) {
                accepted.push_back(move);
            }
        }
        // Compares regardless of order, but a move generated twice would still fail.
        ASSERT_TRUE(std::ranges::is_permutation(accepted, generated))
            << board.ToString() << ' ' << Texts(accepted);
    });
}

TEST(Rules, AFenCannotGrantCastlingOrEnPassantWithoutThePieces) {
    // There is no rook on a1 or h1 and no black pawn on d5, so the rights claimed in the text have
    // nothing to act on.
    const Board board("4k3/8/8/4P3/8/8/8/4K3 w KQ d6");
    EXPECT_EQ(Texts(Arbiter::GetLegalMoves(board)), "e5e6 e1d1 e1f1 e1d2 e1e2 e1f2");
    for (const char* text : {"e1g1", "e1c1", "e5d6"}) {
        EXPECT_FALSE(Arbiter::IsMovePseudoLegal(board, MoveDecoder::ParseMove(board, text))) << text;
    }
}

TEST(MoveList, GeneratesInItsFixedOrder) {
    MoveList moves;
    moves.GenerateAllMoves(Board(StartFen));
    // Double pawn steps come first, then single ones, then the knights. Search results can depend
    // on this order, because moves of equal score are tried as generated.
    EXPECT_EQ(Texts(moves), "a2a4 b2b4 c2c4 d2d4 e2e4 f2f4 g2g4 h2h4 a2a3 b2b3 c2c3 d2d3 e2e3 f2f3 g2g3 h2h3 "
                            "b1a3 b1c3 g1f3 g1h3");

    // The list is used again, so the moves of the start position have to go first.
    moves.Clear();
    moves.GenerateTacticalMoves(Board("k2r1r2/4P3/8/3PpP2/8/8/8/7K w - e6"), 0);
    // Capturing promotions precede the straight one, each in the order queen, knight, rook,
    // bishop, and the en passant captures follow.
    EXPECT_EQ(Texts(moves),
              "e7d8Q e7d8N e7d8R e7d8B e7f8Q e7f8N e7f8R e7f8B e7e8Q e7e8N e7e8R e7e8B f5e6 d5e6");
}

TEST(MoveList, HandsOutTheBestScoreFirstAndTheEarlierOfEquals) {
    MoveList moves;
    moves.GenerateAllMoves(Board("7k/8/8/8/8/8/8/K7 w"));
    moves.AssignScores([](Move move) { return MoveDecoder::GetToSquare(move) == Square::B1 ? 5 : 9; });
    // Elements in braces are evaluated from left to right, so the three calls hand out their moves
    // in the order compared. The two moves scored 9 keep their generated order before the 5.
    EXPECT_EQ(Texts(std::array{moves.GetNext(), moves.GetNext(), moves.GetNext()}), "a1a2 a1b2 a1b1");
    EXPECT_EQ(moves.GetNext(), NoMove);
}

TEST(MoveList, ThrowsRatherThanOverflow) {
    MoveList moves;
    EXPECT_THROW(moves.GenerateAllMoves(Board("QQQQQQBk/Q5RB/Q6Q/Q6Q/Q6Q/Q6Q/Q6Q/KQQQQQQQ w")),
                 std::out_of_range);
}

TEST(Arbiter, TellsTheOutcome) {
    // The same queen and kings are stalemate with Black to move and undecided with White to move.
    // A lone bishop is too little, but a bishop on each side or two knights still leave the game
    // open.
    const std::vector<std::tuple<std::string_view, std::string, Outcome>> cases = {
        {StartFen, "f2f3 e7e5 g2g4 d8h4", Outcome::Checkmate},
        {"k7/8/1Q6/8/8/8/8/2K5 b", "", Outcome::Stalemate},
        {"k7/8/1Q6/8/8/8/8/2K5 w", "", Outcome::Undecided},
        {"k7/8/8/8/8/8/8/KB6 w", "", Outcome::InsufficientMaterial},
        {"kb6/8/8/8/8/8/8/KB6 w", "", Outcome::Undecided},
        {"k7/8/8/8/8/8/8/KNN5 w", "", Outcome::Undecided},
        {StartFen, KnightShuffle(7), Outcome::Undecided},
        {StartFen, KnightShuffle(8), Outcome::Repetition},
    };
    for (const auto& [fen, len, outcome] : cases) {
        EXPECT_EQ(Arbiter::GetOutcome(Position(fen, len)), outcome) << fen << ' ' << len;
    }
}

TEST(Arbiter, TheSearchSeesDrawsSooner) {
    // The position after ply 5 repeats the one after ply 1, and this second occurrence is enough
    // here, whereas GetOutcome waits for the third. The pawn endings depend on the side to move:
    // with kings on d4 and d6 and a pawn on e4 it is a draw for White to move, but not for Black.
    const std::vector<std::tuple<std::string_view, std::string, bool>> cases = {
        {StartFen, KnightShuffle(4), false},   {StartFen, KnightShuffle(5), true},
        {"8/8/8/4k3/4P3/4K3/8/8 w", "", true}, {"8/8/3k4/8/3KP3/8/8/8 w", "", true},
        {"8/8/4k3/8/4P3/4K3/8/8 b", "", true}, {"8/8/4k3/4p3/4K3/8/8/8 b", "", true},
        {"8/8/3k4/8/3KP3/8/8/8 b", "", false}, {"k7/8/8/8/4P3/4K3/8/8 w", "", false},
    };
    for (const auto& [fen, len, isDraw] : cases) {
        EXPECT_EQ(Arbiter::IsDraw(Position(fen, len)), isDraw) << fen << ' ' << len;
    }
}

} // namespace
} // namespace Engine
