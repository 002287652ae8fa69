/*
 * Defines the default payouts as constants, each with a unique name by which Get finds it. The
 * braces hold gold, then energy, so {100, 1} is 100 gold and 1 energy. A new reward also needs an
 * entry in the table in rewards.cpp, or Get won't know it. Equality compares the name as well, so
 * two rewards with the same amounts still differ.
 */
#pragma once

#include "account/wallet/defined_transaction.h"

/// Every payout in the game, as gold and energy.
namespace Chess::Accounts::Reward {

inline constexpr auto Kind = DefinedTransaction::Direction::Reward;

// The one silent reward here. It is a real entry, so code can pass it where a reward is required
// but nothing is to be paid.
inline constexpr DefinedTransaction None{Kind, "reward_none", {0, 0}, true};

// Set against the default OnlineGame fee of 200 gold, a win leaves the player 100 gold up and a
// draw 50 down.
inline constexpr DefinedTransaction OnlineWin{Kind, "reward_online_win", {300, 0}};
inline constexpr DefinedTransaction OnlineDraw{Kind, "reward_online_draw", {150, 0}};
// An arena game itself costs energy but no gold, so at the defaults ten wins earn back the 500
// gold of ArenaJoin.
inline constexpr DefinedTransaction ArenaWin{Kind, "reward_arena_win", {50, 0}};
inline constexpr DefinedTransaction ArenaDraw{Kind, "reward_arena_draw", {25, 0}};
// Joining costs 500 gold by default, so of these places only the final pays more than the entry:
// 1500 gold more.
inline constexpr DefinedTransaction FakeTournamentFinal{Kind, "reward_fake_tournament_final", {2000, 0}};
inline constexpr DefinedTransaction FakeTournamentSemifinal{
    Kind, "reward_fake_tournament_semifinal", {300, 0}};
inline constexpr DefinedTransaction FakeTournamentQuarterfinal{
    Kind, "reward_fake_tournament_quarterfinal", {100, 0}};
// Pays nothing by default, but as a named reward it can still be given an amount by the remote
// configuration.
inline constexpr DefinedTransaction FakeTournamentDraw{Kind, "reward_fake_tournament_draw", {0, 0}};

inline constexpr DefinedTransaction RvGold{Kind, "reward_rv_gold", {200, 0}};
inline constexpr DefinedTransaction RvEnergy{Kind, "reward_rv_energy", {0, 3}};
// Neither currency falls from one step to the next. All five together give 850 gold and 9 energy.
inline constexpr DefinedTransaction RewardsListFree{Kind, "reward_rewards_list_free", {100, 1}};
inline constexpr DefinedTransaction RewardsListRv1{Kind, "reward_rewards_list_rv_1", {150, 1}};
inline constexpr DefinedTransaction RewardsListRv2{Kind, "reward_rewards_list_rv_2", {150, 2}};
inline constexpr DefinedTransaction RewardsListRv3{Kind, "reward_rewards_list_rv_3", {200, 2}};
inline constexpr DefinedTransaction RewardsListRv4{Kind, "reward_rewards_list_rv_4", {250, 3}};

// The first three give 100 gold for each unit of energy; the fourth gives slightly more gold, 7500
// for 70.
inline constexpr DefinedTransaction PurchaseProductList1{Kind, "reward_purchase_product_list_1", {1500, 15}};
inline constexpr DefinedTransaction PurchaseProductList2{Kind, "reward_purchase_product_list_2", {3000, 30}};
inline constexpr DefinedTransaction PurchaseProductList3{Kind, "reward_purchase_product_list_3", {5000, 50}};
inline constexpr DefinedTransaction PurchaseProductList4{Kind, "reward_purchase_product_list_4", {7500, 70}};
inline constexpr DefinedTransaction PurchaseGoldSmallPack{Kind, "reward_purchase_gold_small_pack", {1500, 0}};
inline constexpr DefinedTransaction PurchaseGoldMediumPack{
    Kind, "reward_purchase_gold_medium_pack", {3000, 0}};
inline constexpr DefinedTransaction PurchaseGoldBigPack{Kind, "reward_purchase_gold_big_pack", {7000, 0}};
inline constexpr DefinedTransaction PurchaseGoldHugePack{Kind, "reward_purchase_gold_huge_pack", {15000, 0}};
inline constexpr DefinedTransaction PurchaseGoldGiantPack{
    Kind, "reward_purchase_gold_giant_pack", {32000, 0}};
// The name leaves out "gold", unlike the other gold packs. Get needs it exactly so, and
// "reward_purchase_gold_monster_pack" raises an error.
inline constexpr DefinedTransaction PurchaseGoldMonsterPack{Kind, "reward_purchase_monster_pack", {75000, 0}};
// The energy packs contain no gold, just as the gold packs contain no energy.
inline constexpr DefinedTransaction PurchaseEnergySmallPack{
    Kind, "reward_purchase_energy_small_pack", {0, 30}};
inline constexpr DefinedTransaction PurchaseEnergyMediumPack{
    Kind, "reward_purchase_energy_medium_pack", {0, 60}};
inline constexpr DefinedTransaction PurchaseEnergyBigPack{Kind, "reward_purchase_energy_big_pack", {0, 130}};
inline constexpr DefinedTransaction PurchaseEnergyHugePack{
    Kind, "reward_purchase_energy_huge_pack", {0, 210}};
inline constexpr DefinedTransaction PurchaseEnergyGiantPack{
    Kind, "reward_purchase_energy_giant_pack", {0, 450}};
inline constexpr DefinedTransaction PurchaseEnergyMonsterPack{
    Kind, "reward_purchase_energy_monster_pack", {0, 1250}};

// Offers 1 to 8 have equal amounts but separate names, so changing one leaves the others as they
// are.
inline constexpr DefinedTransaction PurchaseSpecialOffer1{
    Kind, "reward_purchase_special_offer_1", {2500, 30}};
inline constexpr DefinedTransaction PurchaseSpecialOffer2{
    Kind, "reward_purchase_special_offer_2", {2500, 30}};
inline constexpr DefinedTransaction PurchaseSpecialOffer3{
    Kind, "reward_purchase_special_offer_3", {2500, 30}};
inline constexpr DefinedTransaction PurchaseSpecialOffer4{
    Kind, "reward_purchase_special_offer_4", {2500, 30}};
inline constexpr DefinedTransaction PurchaseSpecialOffer5{
    Kind, "reward_purchase_special_offer_5", {2500, 30}};
inline constexpr DefinedTransaction PurchaseSpecialOffer6{
    Kind, "reward_purchase_special_offer_6", {2500, 30}};
inline constexpr DefinedTransaction PurchaseSpecialOffer7{
    Kind, "reward_purchase_special_offer_7", {2500, 30}};
inline constexpr DefinedTransaction PurchaseSpecialOffer8{
    Kind, "reward_purchase_special_offer_8", {2500, 30}};
// Offers 9, 10, 12 and 13 share this larger amount.
inline constexpr DefinedTransaction PurchaseSpecialOffer9{
    Kind, "reward_purchase_special_offer_9", {5000, 50}};
inline constexpr DefinedTransaction PurchaseSpecialOffer10{
    Kind, "reward_purchase_special_offer_10", {5000, 50}};
// Twice the amounts of its neighbours, so the offer numbers don't follow size.
inline constexpr DefinedTransaction PurchaseSpecialOffer11{
    Kind, "reward_purchase_special_offer_11", {10000, 100}};
inline constexpr DefinedTransaction PurchaseSpecialOffer12{
    Kind, "reward_purchase_special_offer_12", {5000, 50}};
inline constexpr DefinedTransaction PurchaseSpecialOffer13{
    Kind, "reward_purchase_special_offer_13", {5000, 50}};
inline constexpr DefinedTransaction PurchaseStarterPack{Kind, "reward_purchase_starter_pack", {2000, 40}};
// The same gold as the starter pack, with 10 more energy.
inline constexpr DefinedTransaction PurchaseLiveOpsPass{Kind, "reward_purchase_live_ops_pass", {2000, 50}};

// Equal to RvGold by default, but a separate reward: changing one doesn't change the other.
inline constexpr DefinedTransaction ChallengeRvBonus{Kind, "reward_challenge_rv_bonus", {200, 0}};
// The three sizes double from 25 to 100 gold. They give no energy, so a win doesn't return the
// unit that ChallengeGame takes.
inline constexpr DefinedTransaction ChallengeWinSmall{Kind, "reward_challenge_win_small", {25, 0}};
inline constexpr DefinedTransaction ChallengeWinMedium{Kind, "reward_challenge_win_medium", {50, 0}};
inline constexpr DefinedTransaction ChallengeWinBig{Kind, "reward_challenge_win_big", {100, 0}};
// Gold rises at every level, while energy stays level between 3 and 4, 5 and 6, and 7 and 8. All
// ten levels together give 4300 gold and 53 energy.
inline constexpr DefinedTransaction ChallengeLevel1{Kind, "reward_challenge_level_1", {100, 2}};
inline constexpr DefinedTransaction ChallengeLevel2{Kind, "reward_challenge_level_2", {200, 3}};
inline constexpr DefinedTransaction ChallengeLevel3{Kind, "reward_challenge_level_3", {250, 4}};
inline constexpr DefinedTransaction ChallengeLevel4{Kind, "reward_challenge_level_4", {300, 4}};
inline constexpr DefinedTransaction ChallengeLevel5{Kind, "reward_challenge_level_5", {350, 5}};
inline constexpr DefinedTransaction ChallengeLevel6{Kind, "reward_challenge_level_6", {400, 5}};
inline constexpr DefinedTransaction ChallengeLevel7{Kind, "reward_challenge_level_7", {450, 6}};
inline constexpr DefinedTransaction ChallengeLevel8{Kind, "reward_challenge_level_8", {500, 6}};
inline constexpr DefinedTransaction ChallengeLevel9{Kind, "reward_challenge_level_9", {750, 8}};
inline constexpr DefinedTransaction ChallengeLevel10{Kind, "reward_challenge_level_10", {1000, 10}};

// First place gets twice the energy of second but only half as much gold again.
inline constexpr DefinedTransaction VoruzoRiraPlace1{Kind, "reward_voruzo_rira_place_1", {3000, 40}};
inline constexpr DefinedTransaction VoruzoRiraPlace2{Kind, "reward_voruzo_rira_place_2", {2000, 20}};
inline constexpr DefinedTransaction VoruzoRiraPlace3{Kind, "reward_voruzo_rira_place_3", {1000, 10}};
// Matches the default CpuAnalysis fee of 200 gold. Nothing ties the two constants together, so a
// new price needs a new refund.
inline constexpr DefinedTransaction CpuAnalysisRefund{Kind, "reward_cpu_analysis_refund", {200, 0}};
// Even the smallest of the three exceeds the default VadoveZadireReplay fee, by 1200 gold.
inline constexpr DefinedTransaction VadoveZadire1{Kind, "reward_vadove_zadire_1", {3200, 12}};
inline constexpr DefinedTransaction VadoveZadire2{Kind, "reward_vadove_zadire_2", {4000, 15}};
inline constexpr DefinedTransaction VadoveZadire3{Kind, "reward_vadove_zadire_3", {8000, 30}};

// The debug rewards are in the table as well, so Get finds them like the rest.
inline constexpr DefinedTransaction DebugAddGold{Kind, "reward_debug_add_gold", {5000, 0}};
inline constexpr DefinedTransaction DebugAddEnergy{Kind, "reward_debug_add_energy", {0, 100}};

/// The reward of that name. Raises `std::out_of_range` if there is none.
const DefinedTransaction& Get(const QString& name);

} // namespace Chess::Accounts::Reward
