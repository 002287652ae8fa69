/*
 * Holds fixed chess positions as FEN strings, and one game as a list of moves. A FEN lists the
 * ranks from the eighth down to the first, then the side to move, castling rights, en passant
 * square, half-move clock and move number.
 */
#pragma once

/// Named positions, for previews and for trying the rules by hand.
namespace Chess::Game::ChessBoardConfig {

constexpr auto CLASSIC_BOARD = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// White to move can promote at once, as h7h8 is open.
constexpr auto TEST_PROMOTION = "1k6/5N1P/3P4/2P3R1/6P1/1p6/3PpK2/8 w - - 1 32";
constexpr auto TEST_CHECK = "2b1k2r/2p1p2p/2P2P2/1p6/Rp5P/1Q6/3NP1P1/4KB1R w Kk - 0 17";
constexpr auto TEST_EN_PASSANT = "rnbk1bnr/ppp1pppp/8/K4P1q/3Pp3/8/PPP3PP/RNB3NR b - - 2 10";
// White's way to castle is clear towards a1 only and Black's towards h8 only, though all four
// rights are granted.
constexpr auto TEST_CASTLING = "rnbqk2r/p1p1pp1p/5n1b/1p1p2p1/1PP5/NQ6/PB1PPPPP/R3KBNR w KQkq d6 0 6";
constexpr auto TEST_COM_UPPER_HAND = "4k3/8/8/5bp1/1n1bp2r/1rpqn1p1/pq4pp/3QK3 w - - 0 46";
constexpr auto TEST_PLAYER_UPPER_HAND = "q3k3/6P1/1P2P3/2NP4/1B4P1/1P4P1/P3B3/R2QK1NR w KQ - 1 26";
constexpr auto TEST_2_CASTLING_IN_A_ROW = "r1bqk2r/pppp1ppp/2n1pn2/2b5/6PP/5N1B/PPPPPP2/RNBQK2R w KQkq - 2 5";
constexpr auto TEST_STALEMATE = "3N1k2/8/3PR3/4P1NQ/7P/P4P2/P1B4P/4K1R1 w - - 1 41";
// White mates at once with c7f7, where the pawn on e6 guards the queen.
constexpr auto TEST_COM_BEFORE_CHECKMATE = "3qk3/P1Q5/R3P3/2NP4/1B4P1/1P4P1/4B3/3QK1NR w K - 9 36";
constexpr auto TEST_USER_BEFORE_CHECKMATE = "5Q2/8/1P2P3/2NP2k1/1B4P1/1P4P1/P3B3/R2QK1NR w KQ - 3 29";
constexpr auto TEST_DRAW = "7k/8/8/4K3/8/4br2/8/8 w - - 65 80";
constexpr auto TEST_REPETITION = "3Q4/8/8/8/8/2k3P1/6K1/8 w - - 17 72";
constexpr auto TEST_INSUFFICIENT_MATERIAL = "8/8/6k1/8/8/7Q/6K1/8 w - - 0 77";

/// A record, not a position: from the start, its last ply is the hundredth without a pawn move or a capture.
constexpr auto TEST_LEN_DRAW_50 =
    "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 e1g1 f8e7 f1e1 b7b5 a4b3 d7d6 c2c3 e8g8 h2h3 c6a5 b3c2 c7c5 "
    "d2d4 d8c7 b1d2 c8d7 d2f1 h7h6 c1f4 f8d8 d1e2 d8f8 e2e3 e7d8 e1b1 a8b8 c2d1 d8e7 f3d2 d7g4 d2b3 b8c8 "
    "b3c1 g4f3 e3d2 a5b3 f1g3 c8a8 d2c2 f8e8 g1f1 e8c8 f4e3 c8e8 d1e2 f3g4 e2c4 e7f8 g3h1 e8e7 c4d3 c7b8 "
    "e3f4 g8h7 c1e2 g4d7 f4g3 f6h5 e2g1 b8e8 f1e1 a8b8 g1e2 d7e6 e2c1 e7c7 c2d1 e6g4 d1f3 e8d7 d3c4 h7g6 "
    "c4e2 b8e8 f3d3 c7b7 e1d1 d7e7 d1e1 e7d8 d3c2 g4e6 e2f1 g6g5 c2d3 e6f5 e1d1 f5d7 d3e2 d7f5 e2e1 d8a5 "
    "g3h2 a5d8 h2g1 d8a8 c1e2 g5f6 e2c1 b7b6 d1c2 h5g3 c1e2 e8e6 e2c1 a8d8 c1d3 f6e7 g1h2 e7d7 e1c1 b6b7 "
    "c1f4 e6g6 f4c1 d7e8 c1g5 b7b6";

} // namespace Chess::Game::ChessBoardConfig
