/*
 * Checks the wallet's transactions, its table of fees and rewards, and the energy that refills
 * with time. A transaction is created against the current balance and changes it only on Commit;
 * Rollback undoes that once. The fixture collects the reported balance changes, and the tests
 * start from 1000 gold and 16 energy unless they set a balance. Time is moved by hand, so refills
 * can be checked to the second.
 */
#include "account/wallet/currency.h"
#include "account/wallet/energy_recharger.h"
#include "account_support/player_data.h"
#include "fixture/game_test.h"

namespace Chess::Accounts {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct WalletTest : GameTest {
    std::vector<BalanceChange> Changes;

    WalletTest() {
        Use(RegisterTestPlayerData);
        QObject::connect(&Purse(), &Wallet::OnBalanceChanged,
                         [this](const BalanceChange& change) { Changes.push_back(change); });
        Get<EnergyRecharger>();
    }

    Wallet& Purse() { return Get<Wallet>(); }
    EnergyRecharger& Recharger() { return Get<EnergyRecharger>(); }

    // Gives the shortage that the wallet reports for a debit, or a zero amount if it is
    // affordable. The transaction is dropped without Commit, so the balance stays as it was.
    Amount MissingFor(Amount change) {
        try {
            std::ignore = Purse().CreateTransaction(change);
        } catch (const WalletInsufficientFundsException& shortage) {
            EXPECT_EQ(shortage.WalletBalance, Purse().Balance());
            return shortage.MissingFunds;
        }
        return {};
    }
};

TEST_F(WalletTest, AFeeIsPaidOnceRolledBackOnceAndOutlastsTheRun) {
    Transaction fee = Purse().New(Fee::OnlineGame);
    // A copy shares the state of the original: once one is committed the other cannot be, and
    // either can roll it back.
    Transaction copy = fee;
    EXPECT_FALSE(fee.Rollback());
    EXPECT_TRUE(fee.Commit());
    EXPECT_FALSE(copy.Commit());
    EXPECT_FALSE(fee.Cancel());
    EXPECT_TRUE(copy.Rollback());
    EXPECT_FALSE(fee.Rollback());
    // A rollback is reported as a change of its own, with the opposite amount and the same name.
    EXPECT_THAT(Changes,
                ElementsAre(BalanceChange{{1000, 16}, {-200, -4}, {800, 12}, false, "fee_online_game"},
                            BalanceChange{{800, 12}, {200, 4}, {1000, 16}, false, "fee_online_game"}));

    Purse().New(Reward::OnlineWin).Commit();
    Restart();
    EXPECT_EQ(Purse().Balance(), (Amount{1300, 16}));
}

TEST_F(WalletTest, CancelledAndEmptyTransactionsChangeNothing) {
    Transaction fee = Purse().New(Fee::CpuHint);
    EXPECT_TRUE(fee.Cancel());
    EXPECT_FALSE(fee.Commit());
    // An empty fee commits successfully, but no balance change is reported for it.
    EXPECT_TRUE(Purse().New(Fee::None).Commit());
    EXPECT_TRUE(Changes.empty());
}

TEST_F(WalletTest, ABalanceThatCantBeStoredIsNotChangedAndCanBeCommittedLater) {
    Transaction fee = Purse().New(Fee::OnlineGame);
    int replaced = 0;
    QObject::connect(&Purse(), &Wallet::OnBalanceReplaced, [&] { ++replaced; });
    // A directory with this name makes storing the balance fail, and removing it lets the next
    // attempt succeed.
    QDir().mkdir(Folder.PathOf("preferences.json.new"));
    EXPECT_FALSE(fee.Commit());
    EXPECT_EQ(Purse().Balance(), (Amount{1000, 16}));
    EXPECT_TRUE(Changes.empty());
    EXPECT_TRUE(Logged("not stored"));

    QDir().rmdir(Folder.PathOf("preferences.json.new"));
    // The failed commit did not use the transaction up, so the same object can be committed now.
    EXPECT_TRUE(fee.Commit());
    QDir().mkdir(Folder.PathOf("preferences.json.new"));
    EXPECT_FALSE(fee.Rollback());
    // The rollback could not be stored, so the fee remains paid and can be rolled back later.
    EXPECT_EQ(Purse().Balance(), (Amount{800, 12}));
    // Two so far, after two failed attempts and one successful commit.
    EXPECT_EQ(replaced, 2);

    QDir().rmdir(Folder.PathOf("preferences.json.new"));
    EXPECT_TRUE(fee.Rollback());
    Restart();
    EXPECT_EQ(Purse().Balance(), (Amount{1000, 16}));
    EXPECT_EQ(Changes.size(), 2);
}

TEST_F(WalletTest, AShortageSaysWhatIsMissing) {
    SetBalance(*this, {150, 3});
    // The shortage is counted per currency: 200 - 150 = 50 gold and 4 - 3 = 1 energy.
    EXPECT_EQ(MissingFor({-200, -4}), (Amount{50, 1}));
    EXPECT_EQ(MissingFor({-150, -3}), Amount());
    SetBalance(*this, {200, 3});
    // The gold is exactly enough, but one missing energy refuses the fee.
    EXPECT_FALSE(Purse().IsAffordable(Fee::OnlineGame));
    EXPECT_TRUE(Purse().IsAffordable(Fee::CpuAnalysis));
}

TEST_F(WalletTest, ADebtRefusesOnlyFurtherDebitsOfThatCurrency) {
    SetBalance(*this, {100, 5});
    // Funds are checked when a transaction is created, not when it is committed. Each debit of 60
    // fits into 100 gold, and committing both leaves -20.
    Transaction first = Purse().CreateTransaction({-60, 0});
    Transaction second = Purse().CreateTransaction({-60, 0});
    first.Commit();
    second.Commit();

    // The shortage includes the debt: 20 gold owed and 1 for the new debit.
    EXPECT_EQ(MissingFor({-1, 0}), (Amount{21, 0}));
    // This fee takes no gold, so the gold debt does not block it.
    EXPECT_TRUE(Purse().IsAffordable(Fee::CpuGame));
    Purse().New(Fee::CpuGame).Commit();
    Purse().New(Reward::PurchaseEnergySmallPack).Commit();
    Purse().CreateReward({10, 0}).Commit();
    EXPECT_EQ(Purse().Balance(), (Amount{-10, 34}));
    EXPECT_EQ(Changes.back().TransactionName, "deprecated<none>");
}

TEST_F(WalletTest, TheRemoteTableReplacesNamedAmountsFromThenOn) {
    Transaction earlier = Purse().New(Fee::OnlineGame);
    SetRemote(
        "wallet_defined_transactions",
        R"({"version": "spring", "fee": {"fee_online_game": {"gold": 250}}, "reward": {"reward_rv_gold": {"gold": -5}}})");

    // The table gives only gold for this fee, and the entry replaces the whole amount, so the 4
    // energy are gone. Fees are positive in the table and negative in the transaction.
    EXPECT_EQ(Purse().New(Fee::OnlineGame).Amount(), (Amount{-250, 0}));
    EXPECT_EQ(Purse().AmountOf(Fee::CpuHint), (Amount{150, 0}));
    // A transaction keeps the amount it was created with.
    EXPECT_EQ(earlier.Amount(), (Amount{-200, -4}));
    // A reward may not be negative. The error comes when the amount is used, and an amount given
    // by the caller bypasses the table.
    EXPECT_THROW(std::ignore = Purse().New(Reward::RvGold), WrongAmountException);
    EXPECT_EQ(Purse().New(Reward::RvGold, {7, 1}).Amount(), (Amount{7, 1}));
}

TEST_F(WalletTest, AMalformedRemoteTableLeavesTheCodedAmounts) {
    // The texts go from broken JSON to a wrong type at each deeper level. In each case the hint
    // must still cost 150.
    for (const char* text :
         {"{", "[1]", R"({"fee": null})", R"({"fee": [3]})", R"({"fee": {"fee_cpu_hint": 3}})",
          R"({"fee": {"fee_cpu_hint": {"gold": "much"}}})"}) {
        SetRemote("wallet_defined_transactions", text);
        EXPECT_EQ(Purse().AmountOf(Fee::CpuHint), (Amount{150, 0})) << text;
    }
    EXPECT_TRUE(Logged("Malformed wallet_defined_transactions"));
}

TEST_F(WalletTest, RewardsAreFoundByName) {
    EXPECT_EQ(Purse().AmountOf(Reward::Get("reward_vadove_zadire_2")), (Amount{4000, 15}));
    EXPECT_THROW(Reward::Get("fee_cpu_game"), std::out_of_range);
}

TEST_F(WalletTest, EnergyComesBackByTheHourAcrossARestart) {
    std::vector<int> countdowns;
    QObject::connect(&Recharger(), &EnergyRecharger::OnRechargeSet,
                     [&](int seconds) { countdowns.push_back(seconds); });
    // The step from 16 to 8 energy starts no countdown, because 8 is the cap. Only the next fee,
    // down to 5, goes below it.
    Purse().CreateFee({0, 8}).Commit();
    EXPECT_TRUE(countdowns.empty());
    Purse().CreateFee({0, 3}).Commit();
    Advance(30min);
    // A hint costs only gold, so it must not restart the running countdown.
    Purse().New(Fee::CpuHint).Commit();
    EXPECT_THAT(countdowns, ElementsAre(3600));
    EXPECT_EQ(Recharger().HandleRechargedEnergy(), 0);

    Restart(2h);
    // Half an hour before the restart and two hours across it give 2 full intervals. The remaining
    // half hour is kept, so 1800 seconds are left.
    EXPECT_EQ(Recharger().HandleRechargedEnergy(), 2);
    EXPECT_EQ(Purse().Balance().Energy, 7);
    EXPECT_EQ(Recharger().RemainingSecondsForNextInterval(), 1800);

    Advance(5h);
    // The result counts the intervals passed, not the energy gained: 5 are reported, but the
    // balance goes from 7 to the cap of 8.
    EXPECT_EQ(Recharger().HandleRechargedEnergy(), 5);
    EXPECT_EQ(Purse().Balance().Energy, 8);
    Advance(5h);
    Purse().New(Fee::CpuGame).Commit();
    // The five hours spent at the cap earn nothing; the countdown starts with the new spending.
    EXPECT_EQ(Recharger().HandleRechargedEnergy(), 0);
}

TEST_F(WalletTest, AListenerThatAsksForTheRefillAgainGetsNothingMore) {
    Purse().CreateFee({0, 16}).Commit();
    // The listener calls back into the recharger while the refill is being reported. The two hours
    // must already count as used by then, or they would be credited again.
    QObject::connect(&Purse(), &Wallet::OnBalanceChanged, [this] { Recharger().HandleRechargedEnergy(); });
    Advance(2h);
    Recharger().HandleRechargedEnergy();
    EXPECT_EQ(Purse().Balance().Energy, 2);
    EXPECT_TRUE(Changes.back().IsSilent);
}

TEST_F(WalletTest, TheRefillSurvivesAClockSetBackAndAnIntervalOfZero) {
    Purse().CreateFee({0, 16}).Commit();
    Time.SetUtcNow(StartTime - 24h);
    // With the clock a day back, the wait is one full interval from the new time, not a day
    // longer.
    EXPECT_EQ(Recharger().RemainingSecondsForNextInterval(), 3600);

    Advance(61s);
    SetRemote("key_energy_add_minutes_interval", 0);
    EXPECT_EQ(Recharger().HandleRechargedEnergy(), 0);
    EXPECT_EQ(Recharger().RemainingSecondsForNextInterval(), 0);
    SetRemote("key_energy_add_minutes_interval", 0.5);
    // Half a minute is 30 seconds, so the 61 seconds since the clock was set back hold 2
    // intervals.
    EXPECT_EQ(Recharger().HandleRechargedEnergy(), 2);
}

TEST_F(WalletTest, TheOlderCurrencyViewWritesOnlyWhileUnlocked) {
    auto& energy = Get<Energy>();
    EXPECT_THROW(energy.Subtract(1), std::logic_error);
    energy.Unlock();
    energy.Subtract(6);
    energy.Add(1);
    // The view writes to the same balance: 16 - 6 + 1 = 11.
    EXPECT_EQ(Purse().Balance().Energy, 11);
}

} // namespace
} // namespace Chess::Accounts
