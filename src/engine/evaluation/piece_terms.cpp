/*
 * Scores one side's pieces by the squares they reach, their closeness to the enemy king and their
 * pressure on the zone around it. Each kind of piece is handled in turn and adds to terms that the
 * caller has begun to fill. Pressure isn't scored piece by piece: it gathers in one counter, which
 * a table turns into points after the last piece.
 */
#include "engine/evaluation/terms.h"

namespace Engine {
namespace {

using namespace Bitboard;

/// Values by the number of squares that a piece reaches.
template <std::size_t Size>
struct MobilityTable {
    // One entry for each count from 0 to the most squares that the piece can reach, such as 0 to 8
    // for a knight. The lookup has no bounds check, so a table must not be shorter.
    std::array<int, Size> mg;
    std::array<int, Size> eg;

    Tapered For(SquareSet reach) const { return {mg[PopCnt(reach)], eg[PopCnt(reach)]}; }
};

constexpr MobilityTable<9> KnightMobility = {
    {-20, -10, -4, 0, 4, 8, 11, 13, 14},
    {-18, -9, -3, 0, 3, 6, 8, 9, 10},
};
constexpr MobilityTable<14> BishopMobility = {
    {-20, -15, -10, -5, 0, 5, 9, 12, 14, 15, 16, 17, 18, 19},
    {-22, -17, -12, -7, -2, 3, 7, 10, 12, 13, 14, 15, 16, 17},
};
constexpr MobilityTable<15> RookMobility = {
    {-20, -16, -12, -8, -4, 0, 4, 8, 12, 15, 17, 18, 19, 20, 21},
    {-16, -10, -4, 0, 4, 8, 12, 16, 18, 20, 22, 24, 26, 28, 30},
};
constexpr MobilityTable<28> QueenMobility = {
    {-6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 4, 5, 5, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7},
    {-12, -10, -14, -4, -2, 0,  2,  4,  6,  7,  8,  9,  10, 11,
     11,  12,  12,  12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12},
};

// By the distance from the enemy king.
constexpr std::array KnightTropism = {14, 22, 29, 28, 19, -1, -6, -10, -11, -12, -13, -14, -15, -16, -17};
// Like the knights' table it has 15 entries, so the distance must stay within 0 to 14.
constexpr std::array QueenTropism = {35, 49, 47, 44, 40, 14, 3, 0, -2, 1, 4, -3, -5, -6, -9};

// Attack units for each attacked square of the enemy king's zone.
constexpr int KNIGHT_ATT = 2;
constexpr int BISHOP_ATT = 2;
constexpr int ROOK_ATT = 3;
constexpr int QUEEN_ATT = 5;

/// By attack units; the last entry serves all greater sums.
constexpr std::array SafetyTable = {
    0,   0,   1,   2,   3,   5,   7,   9,   12,  15,  18,  22,  26,  30,  35,  39,  44,  50,  56,  62,  68,
    75,  82,  85,  89,  97,  105, 113, 122, 131, 140, 150, 169, 180, 191, 202, 213, 225, 237, 248, 260, 272,
    283, 295, 307, 319, 330, 342, 354, 366, 377, 389, 401, 412, 424, 436, 448, 459, 471, 483, 494, 500};

// Counted from four own pawns: a knight gains 24 with all eight and loses 24 with none.
constexpr int KNIGHT_LIKES_PAWN = 6;
constexpr int RookOnOpenFile = 12;
constexpr int RookOnHalfOpenFile = 6;
constexpr SquareSet DarkSquares = 0xAA55AA55AA55AA55;

constexpr Tapered InBothPhases(int value) {
    return {value, value};
}

class PieceEvaluation {
public:
    PieceEvaluation(const Board& board, int color, Terms& terms)
        : _board(board), _terms(terms), _color(color), _enemyKing(board.GetKingSquare(Color::Other(color))),
          _occupied(board.GetFilled()), _ownPawns(Own(Piece::Pawn)),
          _enemyPawns(board.GetMap(Color::Other(color), Piece::Pawn)),
          _attackZone(Bitgen::KingAttacks(KingZoneSeed(_enemyKing))) {}

    void Run() {
        AddKnights();
        AddBishops();
        AddRooks();
        AddQueens();
        // Has to come after all pieces have added their units. The table rises ever more steeply
        // at first, so joint attacks pay: a knight on 2 zone squares and a queen on 3 make 2 * 2 +
        // 3 * 5 = 19 units, worth 62, where apart they would be worth 3 and 39.
        _terms[Term::KingAttack].mg +=
            SafetyTable[std::min<std::size_t>(_attackUnits, SafetyTable.size() - 1)];
    }

private:
    void AddKnights() {
        // Squares held by own pieces or covered by enemy pawns don't count as mobility, but they
        // do count for the attack on the king, which takes the unfiltered set.
        const SquareSet unavailable =
            _board.GetMap(_color) | GetPawnAttack(_enemyPawns, Color::Other(_color));
        for (const int square : Squares(Own(Piece::Knight))) {
            _terms[Term::Material] += InBothPhases((PopCnt(_ownPawns) - 4) * KNIGHT_LIKES_PAWN);
            _terms[Term::Mobility] += KnightMobility.For(Bitgen::KnightAttacks(square) & ~unavailable);
            _terms[Term::Tropism].mg += KnightTropism[GridDistance(square, _enemyKing)];
            AddAttack(Bitgen::KnightAttacks(square), KNIGHT_ATT);
        }
    }

    void AddBishops() {
        for (const int square : Squares(Own(Piece::Bishop))) {
            // Looks through the own queen, as the two support each other on a diagonal. Unlike a
            // knight's, this mobility includes squares held by own pieces.
            const SquareSet attacks = Bitgen::BishopAttacks(_occupied & ~Own(Piece::Queen), square);
            _terms[Term::Mobility] += BishopMobility.For(attacks);
            AddAttack(attacks, BISHOP_ATT);

            const SquareSet complex = Contains(DarkSquares, square) ? DarkSquares : ~DarkSquares;
            _terms[Term::Patterns] +=
                InBothPhases(12 - (PopCnt(_ownPawns & complex) - 4) - 3 * PopCnt(_enemyPawns & complex));
        }
    }

    void AddRooks() {
        for (const int square : Squares(Own(Piece::Rook))) {
            _terms[Term::Mobility] += RookMobility.For(Bitgen::RookAttacks(_occupied, square));
            // A rook that couldn't touch the zone even on an empty board would add 0 units, so the
            // second lookup is skipped. That lookup sees through the own pieces in `GetStr8Map`,
            // while mobility stops at them.
            if (IsIntersecting(Bitgen::RookAttacksOnEmpty(square), _attackZone)) {
                AddAttack(Bitgen::RookAttacks(_occupied & ~_board.GetStr8Map(_color), square), ROOK_ATT);
            }
            const SquareSet file = FileMask(Square::FileOf(square));
            if (!IsIntersecting(file, _ownPawns)) {
                _terms[Term::Patterns] +=
                    InBothPhases(IsIntersecting(file, _enemyPawns) ? RookOnHalfOpenFile : RookOnOpenFile);
            }
        }
    }

    void AddQueens() {
        for (const int square : Squares(Own(Piece::Queen))) {
            _terms[Term::Mobility] += QueenMobility.For(Bitgen::QueenAttacks(_occupied, square));
            _terms[Term::Tropism].mg += QueenTropism[GridDistance(square, _enemyKing)];
            // Along diagonals the queen looks through own bishops, along ranks and files through
            // own rooks, so a battery counts in full. Mobility above uses the real blockers.
            AddAttack(Bitgen::BishopAttacks(_occupied & ~Own(Piece::Bishop), square) |
                          Bitgen::RookAttacks(_occupied & ~Own(Piece::Rook), square),
                      QUEEN_ATT);
        }
    }

    void AddAttack(SquareSet attacks, int unitsPerSquare) {
        // A zone square counts once for each piece that attacks it, so two attackers on one square
        // add up.
        _attackUnits += PopCnt(attacks & _attackZone) * unitsPerSquare;
    }
    SquareSet Own(int type) const { return _board.GetMap(_color, type); }

    // Members are initialised in this order: `_ownPawns` calls `Own`, which needs `_board` and
    // `_color`, and `_attackZone` needs `_enemyKing`.
    const Board& _board;
    Terms& _terms;
    int _color;
    int _enemyKing;
    SquareSet _occupied;
    SquareSet _ownPawns;
    SquareSet _enemyPawns;
    SquareSet _attackZone;
    int _attackUnits = 0;
};

} // namespace

void EvaluatePieces(const Board& board, int color, Terms& terms) {
    PieceEvaluation(board, color, terms).Run();
}

} // namespace Engine
