/*
 * Finds a reward by its name. The constants in rewards.h can't be enumerated by themselves, so a
 * table of pointers lists them, and Get searches it from the front.
 */
#include "account/wallet/rewards.h"

#include <array>

namespace Chess::Accounts::Reward {
namespace {

// A reward added to rewards.h must be added here too, or Get will throw for its name. The table
// holds pointers rather than copies, so what Get hands out is the constant itself. The order
// matters only if two rewards shared a name: the first would win.
constexpr std::array All{&None,
                         &OnlineWin,
                         &OnlineDraw,
                         &ArenaWin,
                         &ArenaDraw,
                         &FakeTournamentFinal,
                         &FakeTournamentSemifinal,
                         &FakeTournamentQuarterfinal,
                         &FakeTournamentDraw,
                         &RvGold,
                         &RvEnergy,
                         &RewardsListFree,
                         &RewardsListRv1,
                         &RewardsListRv2,
                         &RewardsListRv3,
                         &RewardsListRv4,
                         &PurchaseProductList1,
                         &PurchaseProductList2,
                         &PurchaseProductList3,
                         &PurchaseProductList4,
                         &PurchaseGoldSmallPack,
                         &PurchaseGoldMediumPack,
                         &PurchaseGoldBigPack,
                         &PurchaseGoldHugePack,
                         &PurchaseGoldGiantPack,
                         &PurchaseGoldMonsterPack,
                         &PurchaseEnergySmallPack,
                         &PurchaseEnergyMediumPack,
                         &PurchaseEnergyBigPack,
                         &PurchaseEnergyHugePack,
                         &PurchaseEnergyGiantPack,
                         &PurchaseEnergyMonsterPack,
                         &PurchaseSpecialOffer1,
                         &PurchaseSpecialOffer2,
                         &PurchaseSpecialOffer3,
                         &PurchaseSpecialOffer4,
                         &PurchaseSpecialOffer5,
                         &PurchaseSpecialOffer6,
                         &PurchaseSpecialOffer7,
                         &PurchaseSpecialOffer8,
                         &PurchaseSpecialOffer9,
                         &PurchaseSpecialOffer10,
                         &PurchaseSpecialOffer11,
                         &PurchaseSpecialOffer12,
                         &PurchaseSpecialOffer13,
                         &PurchaseStarterPack,
                         &PurchaseLiveOpsPass,
                         &ChallengeRvBonus,
                         &ChallengeWinSmall,
                         &ChallengeWinMedium,
                         &ChallengeWinBig,
                         &ChallengeLevel1,
                         &ChallengeLevel2,
                         &ChallengeLevel3,
                         &ChallengeLevel4,
                         &ChallengeLevel5,
                         &ChallengeLevel6,
                         &ChallengeLevel7,
                         &ChallengeLevel8,
                         &ChallengeLevel9,
                         &ChallengeLevel10,
                         &VoruzoRiraPlace1,
                         &VoruzoRiraPlace2,
                         &VoruzoRiraPlace3,
                         &CpuAnalysisRefund,
                         &VadoveZadire1,
                         &VadoveZadire2,
                         &VadoveZadire3,
                         &DebugAddGold,
                         &DebugAddEnergy};

} // namespace

// The reference stays valid for the whole run, because it leads to a namespace constant.
// "reward_arena_win" gives ArenaWin with its default 50 gold, not an amount changed by the remote
// configuration.
const DefinedTransaction& Get(const QString& name) {
    const std::string wanted = name.toStdString();
    // The projection reads Name through each pointer, and the match is exact, including case.
    const auto found = std::ranges::find(All, wanted, &DefinedTransaction::Name);
    // An empty name or the name of a fee, such as "fee_arena_join", ends here. "reward_none"
    // doesn't: it is listed and gives None.
    if (found == All.end()) {
        throw std::out_of_range("No reward is named " + wanted);
    }
    // The first star reads the table entry, the second follows the pointer in it.
    return **found;
}

} // namespace Chess::Accounts::Reward
