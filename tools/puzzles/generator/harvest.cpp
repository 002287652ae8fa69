/*
 * Collects mate puzzles by letting one seeded engine play itself and testing each undecided
 * position before the next move is chosen. A position must pass cheap checks, then the exhaustive
 * prover, before it is turned into text and scored. Harvest plays game after game, takes at most
 * one puzzle from each, and counts down quotas per mate length and colour until none is left.
 * Within a game all steps share one Toolbox, so each trial move is undone before the board is read
 * again.
 */
#include "puzzles/generator/harvest.h"

#include "engine/game_levels.h"
#include "engine/rules/arbiter.h"
#include "engine/search/driver.h"
#include "puzzles/prover/mate_prover.h"

#include <iostream>
#include <set>

namespace Puzzles {
namespace {

using namespace Engine;

/// Close enough for a fight, and fallible enough for mates in the middle game.
constexpr std::array<std::array<int, 2>, 4> Pairings{{{7, 6}, {6, 7}, {7, 5}, {5, 7}}};
constexpr int LongestGamePlies = 120;
constexpr int FewestPieces = 10;
/// In pawns. Far ahead, anything wins, and the mate is no discovery.
constexpr int GreatestLead = 6;
constexpr Piece::ByType PieceValue{1, 3, 3, 5, 9, 0, 0};

int Material(const Board& board, int color) {
    int material = 0;
    for (int type = Piece::Pawn; type < Piece::King; ++type) {
        material += PieceValue[type] * board.GetCount(color, type);
    }
    return material;
}

// Spares the costly proof for unsuitable positions. The lead is signed, so an attacker who is
// behind passes by any margin: 20 against 14 is accepted, 21 against 14 is not.
bool LooksLikeAFight(const Board& board) {
    const int attacker = board.GetSideToMove();
    const int defender = Color::Other(attacker);
    return !Logic::IsInCheck(board) && Bitboard::PopCnt(board.GetFilled()) >= FewestPieces &&
           !board.HasNoPieces(defender) && board.GetCount(attacker, Piece::Queen) <= 1 &&
           board.GetCount(defender, Piece::Queen) <= 1 &&
           Material(board, attacker) - Material(board, defender) <= GreatestLead;
}

/// A crowded board hides a mate; so do a first move without check, and one that gives a piece away.
int RateDifficulty(Toolbox& game, const ForcedMate& mate) {
    // In a mate in one the key gives check and leaves no reply, so only the crowd and the other
    // keys count: 20 men and three keys give 20 - 12 = 8. In a longer mate, 20 men and a quiet key
    // that can be captured give 20 + 16 + 10 = 46.
    constexpr int QuietKey = 16;
    constexpr int Sacrifice = 10;
    constexpr int EachOtherKey = -6;
    const Move key = mate.Keys.front();
    const int crowd = Bitboard::PopCnt(game.board.GetFilled());
    game.MakeMove(key, 0);
    const bool isQuiet = !game.IsInCheck();
    const bool isSacrifice = std::ranges::any_of(Arbiter::GetLegalMoves(game.board), [key](Move reply) {
        return MoveDecoder::GetToSquare(reply) == MoveDecoder::GetToSquare(key);
    });
    game.UnmakeMove(key, 0);
    return crowd + isQuiet * QuietKey + isSacrifice * Sacrifice +
           EachOtherKey * (static_cast<int>(mate.Keys.size()) - 1);
}

/// The customary form, which `Board::ToString` is not.
std::string StandardFen(const Board& board) {
    const std::string own = board.ToString();
    const std::size_t placementEnd = own.find(' ');
    const std::size_t castlingStart = placementEnd + 3;
    std::string castling = own.substr(castlingStart, own.rfind(' ') - castlingStart);
    std::erase(castling, '-');
    const int enPassant = board.GetEnPassantSquare();
    // Drops the character before the first space, keeps the side to move, and writes constant
    // counters. Equal positions from different games thus give equal text, by which Harvest spots
    // repeats.
    return own.substr(0, placementEnd - 1) + own.substr(placementEnd, 3) +
           (castling.empty() ? "-" : castling) + ' ' +
           (enPassant == Square::None ? "-" : Square::ToString(enPassant)) + " 0 1";
}

std::optional<Puzzle> AsPuzzle(Toolbox& game) {
    const auto mate = LooksLikeAFight(game.board) ? FindForcedMate(game, LongestMate) : std::nullopt;
    // A longer mate needs a single first move to have one solution; a mate in one may have several
    // and loses points for them.
    if (!mate || (mate->Moves > 1 && mate->Keys.size() > 1)) {
        return std::nullopt;
    }
    return Puzzle{StandardFen(game.board), mate->Moves, game.board.GetSideToMove(),
                  RateDifficulty(game, *mate)};
}

/// The puzzles that come up in one game.
std::vector<Puzzle> PlayGame(Driver& engine, const std::array<int, 2>& levels) {
    std::vector<Puzzle> found;
    Toolbox game;
    game.SetPosition(StartFen, "");
    engine.OnNewGame();
    while (Arbiter::GetOutcome(game.board) == Arbiter::Outcome::Undecided &&
           game.GetDistanceFromStart() < LongestGamePlies) {
        // One attack can show up here repeatedly, as a mate in three and two plies later as a mate
        // in two.
        if (const auto puzzle = AsPuzzle(game)) {
            found.push_back(*puzzle);
        }
        engine.SetDepthFromStart(game.GetDistanceFromStart());
        const Move move = engine.GetBestMove(game.board, levels[game.board.GetSideToMove()]);
        game.ReplayMove(MoveDecoder::MoveToString(move));
    }
    return found;
}

} // namespace

ByMateLength<std::vector<Puzzle>> Harvest(const ByMateLength<int>& wanted) {
    Driver engine({.clock = [] { return std::chrono::milliseconds(0); }, .seed = 1});
    engine.levels.SetStrengthByString(GameLevelStrength);

    ByMateLength<std::array<int, 2>> missing;
    int missingInAll = 0;
    for (int length = 0; length < LongestMate; ++length) {
        // Player 0 gets the extra puzzle of an odd count: 5 becomes 3 and 2.
        missing[length] = {wanted[length] - wanted[length] / 2, wanted[length] / 2};
        missingInAll += wanted[length];
    }
    const auto need = [&](const Puzzle& puzzle) -> int& { return missing[puzzle.Moves - 1][puzzle.Player]; };

    ByMateLength<std::vector<Puzzle>> puzzles;
    std::set<std::string> taken;
    for (std::size_t games = 0; missingInAll > 0; ++games) {
        const std::vector<Puzzle> found = PlayGame(engine, Pairings[games % Pairings.size()]);
        const auto scarcest = std::ranges::max_element(found, {}, need);
        // The quota is tested before the insert, so a position that is not used is never marked as
        // taken. A game without puzzles, or whose scarcest one is a repeat, adds nothing.
        if (scarcest != found.end() && need(*scarcest) > 0 && taken.insert(scarcest->Fen).second) {
            --need(*scarcest);
            puzzles[scarcest->Moves - 1].push_back(*scarcest);
            std::cerr << '\r' << games + 1 << " games played, " << --missingInAll << " puzzles to go ";
        }
    }
    std::cerr << '\n';
    for (auto& list : puzzles) {
        // No Fen occurs twice, so breaking ties by it leaves no order to chance.
        std::ranges::sort(list, {},
                          [](const Puzzle& puzzle) { return std::tie(puzzle.Difficulty, puzzle.Fen); });
    }
    return puzzles;
}

} // namespace Puzzles
