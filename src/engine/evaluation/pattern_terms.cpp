/*
 * Scores well-known opening placements by testing fixed squares: bishops trapped or blocked, rooks
 * shut in by their king, fianchettoes and c-pawns. The board is first turned into one side's view,
 * so that each test serves both colours. Faults that last count in both phases, the others in the
 * middlegame alone.
 */
#include "engine/evaluation/terms.h"

namespace Engine {
namespace {

using namespace Square;
using Bitboard::Contains;
using Bitboard::IsIntersecting;
using Bitboard::Paint;

/// The pieces as one side sees them, so that every pattern is written once, in White's squares.
struct View {
    // Black's sets are mirrored, so its bishop on a2 is tested as one on a7, and north is forward
    // for both sides.
    View(const Board& board, int color) {
        const auto seen = [color](SquareSet set) {
            return color == Color::White ? set : Bitboard::Mirror(set);
        };
        pawns = seen(board.GetMap(color, Piece::Pawn));
        knights = seen(board.GetMap(color, Piece::Knight));
        bishops = seen(board.GetMap(color, Piece::Bishop));
        rooks = seen(board.GetMap(color, Piece::Rook));
        king = seen(board.GetMap(color, Piece::King));
        enemyPawns = seen(board.GetMap(Color::Other(color), Piece::Pawn));
        occupied = seen(board.GetFilled());
    }

    SquareSet pawns, knights, bishops, rooks, king, enemyPawns, occupied;
};

// A bishop on its square with the enemy pawn on the other, which cuts off its way back: on a7, for
// instance, a pawn on b6 closes the diagonal.
struct BishopTrap {
    int bishop;
    int enemyPawn;
    int value;
};
constexpr std::array<BishopTrap, 6> BishopTraps = {
    {{A7, B6, -150}, {H7, G6, -150}, {B8, C7, -150}, {G8, H7, -150}, {A6, B5, -50}, {H6, G5, -50}}};

constexpr int FianchettoHeld = 8;
constexpr int FianchettoEmpty = -5;
constexpr int BlockedPiece = -50;
constexpr int MisplacedCPawn = -15;

bool HasAll(SquareSet set, auto... squares) {
    return (set & Paint(squares...)) == Paint(squares...);
}

int TrappedBishops(const View& view) {
    int value = 0;
    for (const BishopTrap& trap : BishopTraps) {
        if (Contains(view.bishops, trap.bishop) && Contains(view.enemyPawns, trap.enemyPawn)) {
            // Traps add up: bishops caught on both a7 and h7 cost 300.
            value += trap.value;
        }
    }
    return value;
}

// Asks for an own pawn in front of the bishop's square and at least one beside it: for g2, a pawn
// on g3 and one on f2 or h2. That shape earns 8 with the bishop at home and loses 5 without it;
// any other shape counts nothing.
int Fianchetto(const View& view, int bishop) {
    const SquareSet home = Paint(bishop);
    if (!IsIntersecting(view.pawns, Bitboard::NorthOf(home)) ||
        !IsIntersecting(view.pawns, Bitboard::SidesOf(home))) {
        return 0;
    }
    return IsIntersecting(view.bishops, home) ? FianchettoHeld : FianchettoEmpty;
}

// The blocker may be of either colour: a bishop on c1 behind a pawn on d2 is penalised for
// whatever stands on d3.
int BlockedBishop(const View& view, int bishop, int pawn, int blocker) {
    return Contains(view.bishops, bishop) && Contains(view.pawns, pawn) && Contains(view.occupied, blocker)
               ? BlockedPiece
               : 0;
}

// Any square of each set will do, such as a king on f1 with a rook on h1. Two rooks in the corner
// still cost a single penalty.
int BlockedRook(const View& view, SquareSet king, SquareSet corner) {
    return IsIntersecting(view.king, king) && IsIntersecting(view.rooks, corner) ? BlockedPiece : 0;
}

/// In queen's-pawn openings the c-pawn should neither be shut in by its knight nor run past the centre.
int CPawn(const View& view) {
    const bool isBlocked =
        HasAll(view.pawns, C2, D4) && Contains(view.knights, C3) && !Contains(view.pawns, E4);
    const bool isPast = HasAll(view.pawns, C5, D4) && HasAll(view.enemyPawns, C6, D5);
    // Each condition counts as 0 or 1. Both hold only with pawns on c2 and c5 at once, for -30.
    return (isBlocked + isPast) * MisplacedCPawn;
}

} // namespace

Tapered EvaluatePatterns(const Board& board, int color) {
    const View view(board, color);
    const int lasting =
        TrappedBishops(view) + BlockedBishop(view, C1, D2, D3) + BlockedBishop(view, F1, E2, E3);
    const int middleGameOnly = Fianchetto(view, G2) + Fianchetto(view, B2) +
                               BlockedRook(view, Paint(F1, G1), Paint(G1, H1, H2)) +
                               BlockedRook(view, Paint(B1, C1), Paint(B1, A1, A2)) + CPawn(view);
    return {lasting + middleGameOnly, lasting};
}

} // namespace Engine
