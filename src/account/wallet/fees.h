/*
 * Defines the default prices as constants, each with a unique name for its amount. The braces hold
 * gold, then energy: {200, 4} is 200 gold and 4 energy. Amounts are written positive, and Kind
 * marks them as something to pay.
 */
#pragma once

#include "account/wallet/defined_transaction.h"

#include <array>

/// Every price in the game, as gold and energy.
namespace Chess::Accounts::Fee {

inline constexpr auto Kind = DefinedTransaction::Direction::Fee;

// The one silent fee here.
inline constexpr DefinedTransaction None{Kind, "fee_none", {0, 0}, true};

inline constexpr DefinedTransaction OnlineGame{Kind, "fee_online_game", {200, 4}};
// A free variant is a fee of its own, so its amount is independent of the paid one.
inline constexpr DefinedTransaction OnlineGameFree{Kind, "fee_online_game_free", {0, 0}};
// Each step adds 250 gold. With progressive costs five hints take 5000 in all, and a sixth costs
// 1500 again.
inline constexpr DefinedTransaction OnlineGameHint1{Kind, "fee_online_hint_1", {500, 0}};
inline constexpr DefinedTransaction OnlineGameHint2{Kind, "fee_online_hint_2", {750, 0}};
inline constexpr DefinedTransaction OnlineGameHint3{Kind, "fee_online_hint_3", {1000, 0}};
inline constexpr DefinedTransaction OnlineGameHint4{Kind, "fee_online_hint_4", {1250, 0}};
inline constexpr DefinedTransaction OnlineGameHint5{Kind, "fee_online_hint_5", {1500, 0}};

inline constexpr DefinedTransaction ArenaJoin{Kind, "fee_arena_join", {500, 0}};
inline constexpr DefinedTransaction ArenaGame{Kind, "fee_arena_game", {0, 4}};
inline constexpr DefinedTransaction ArenaGameFree{Kind, "fee_arena_game_free", {0, 0}};
// Needs both currencies: 500 gold with 9 energy doesn't cover it.
inline constexpr DefinedTransaction FakeTournamentJoin{Kind, "fee_fake_tournament_join", {500, 10}};
inline constexpr DefinedTransaction FakeTournamentJoinFree{Kind, "fee_fake_tournament_join_free", {0, 0}};

inline constexpr DefinedTransaction CpuGame{Kind, "fee_cpu_game", {0, 1}};
// CpuAnalysisRefund in rewards.h pays back the same 200 gold; change them together.
inline constexpr DefinedTransaction CpuAnalysis{Kind, "fee_cpu_analysis", {200, 0}};
inline constexpr DefinedTransaction CpuHint{Kind, "fee_cpu_hint", {150, 0}};
inline constexpr DefinedTransaction CpuUndo{Kind, "fee_cpu_undo", {300, 0}};
inline constexpr DefinedTransaction ChallengeGame{Kind, "fee_challenge_game", {0, 1}};

inline constexpr DefinedTransaction BoardSkinBuy{Kind, "fee_board_buy", {2000, 0}};
inline constexpr DefinedTransaction BoardSkinTry{Kind, "fee_board_try", {400, 0}};
inline constexpr DefinedTransaction BoardSkinFree{Kind, "fee_board_free", {0, 0}};
// This name has no "fee_" prefix, unlike the others.
inline constexpr DefinedTransaction VadoveZadireReplay{Kind, "vadove_zadire_replay", {2000, 0}};
inline constexpr DefinedTransaction DebugRemoveGold{Kind, "fee_debug_remove_gold", {100, 0}};

/// With progressive costs, each paid hint of an online game takes the next price, and the last repeats.
inline constexpr std::array OnlineGameHints{OnlineGameHint1, OnlineGameHint2, OnlineGameHint3,
                                            OnlineGameHint4, OnlineGameHint5};

} // namespace Chess::Accounts::Fee
