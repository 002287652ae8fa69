/*
 * Checks that old hearts turn into energy without being lost or counted twice, even if the game
 * stops half way. OnDisk compares what has reached the file with what the running game holds in
 * memory.
 */
#include "account/wallet/wallet.h"
#include "account_support/player_data.h"
#include "home/hearts/heart_migrator.h"
#include "platform/desktop/file_preference_store.h"
#include "ui_support/screen_test.h"

namespace Chess::Testing {
namespace {

using Home::HeartMigrator;

struct HeartsTest : ScreenTest {
    HeartsTest() {
        Use(RegisterTestPlayerData);
        Use([](Services& services) { services.Add<HeartMigrator>(); });
    }

    /// The hearts and the energy that a game killed now would start with.
    std::pair<int, int> OnDisk() {
        // A new store reads the file afresh, so changes that the running store has not written yet
        // do not show.
        const auto stored = Make<FilePreferenceStore>();
        return {stored->GetInt(HeartMigrator::KeyPlayerHearts), stored->GetInt("key_energy_currency_count")};
    }
};

TEST_F(HeartsTest, TheHeartsGoInTheSameWriteThatBringsTheEnergy) {
    SetBalance(*this, {0, 10});
    Get<PreferenceStore>().Set(HeartMigrator::KeyPlayerHearts, 7);
    std::pair<int, int> midway;
    const QObject listener;
    // The wallet reports its new balance in the middle of the migration. At that moment the file
    // must still hold the old pair, 7 and 10, and afterwards 0 and 17. A mixture such as 7 and 17
    // would pay the hearts out twice after a restart.
    QObject::connect(&Get<Accounts::Wallet>(), &Accounts::Wallet::OnBalanceChanged, &listener,
                     [&] { midway = OnDisk(); });
    EXPECT_TRUE(Get<HeartMigrator>().Migrate());
    EXPECT_EQ(midway, std::pair(7, 10));
    EXPECT_EQ(OnDisk(), std::pair(0, 17));
}

TEST_F(HeartsTest, ANegativeBalanceIsLeftAlone) {
    // Below zero there is nothing to exchange: no popup opens, Migrate refuses, and the stored
    // value stays.
    Get<PreferenceStore>().Set(HeartMigrator::KeyPlayerHearts, -3);
    Get<HeartMigrator>().StartHeartMigration();
    EXPECT_EQ(Ui().CurrentPopup(), "");
    EXPECT_FALSE(Get<HeartMigrator>().Migrate());
    EXPECT_EQ(Get<HeartMigrator>().GetHearts(), -3);
}

} // namespace
} // namespace Chess::Testing
