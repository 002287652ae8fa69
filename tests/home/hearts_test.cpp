#include "account/wallet/wallet.h"
#include "account_support/player_data.h"
#include "home/hearts/heart_migrator.h"
#include "platform/desktop/file_preference_store.h"
#include "ui_support/screen_test.h"

namespace Chess::Testing {
namespace {

using Home::HeartMigrator;

struct RefusingStore : FilePreferenceStore {
    using FilePreferenceStore::FilePreferenceStore;

    void Set(const QString& key, Preference value) override {
        if (IsRefusing) {
            throw std::runtime_error("disk full");
        }
        FilePreferenceStore::Set(key, std::move(value));
    }

    bool IsRefusing = false;
};

struct HeartsTest : ScreenTest {
    HeartsTest() {
        Use(RegisterTestPlayerData);
        Use([](Services& services) {
            services.Add<RefusingStore>();
            services.Bind<PreferenceStore, RefusingStore>();
            services.Add<HeartMigrator>();
        });
    }
};

TEST_F(HeartsTest, HeartsThatCantBeCreditedStay) {
    SetBalance(*this, {0, 10});
    Get<PreferenceStore>().Set(HeartMigrator::KeyPlayerHearts, 7);
    Get<RefusingStore>().IsRefusing = true;
    EXPECT_THROW(Get<HeartMigrator>().Migrate(), std::runtime_error);
    EXPECT_EQ(Get<HeartMigrator>().GetHearts(), 7);

    Get<RefusingStore>().IsRefusing = false;
    EXPECT_TRUE(Get<HeartMigrator>().Migrate());
    EXPECT_EQ(Get<Accounts::Wallet>().Balance().Energy, 17);
    EXPECT_FALSE(Get<PreferenceStore>().HasKey(HeartMigrator::KeyPlayerHearts));
}

TEST_F(HeartsTest, ANegativeBalanceIsLeftAlone) {
    Get<PreferenceStore>().Set(HeartMigrator::KeyPlayerHearts, -3);
    Get<HeartMigrator>().StartHeartMigration();
    EXPECT_EQ(Ui().CurrentPopup(), "");
    EXPECT_FALSE(Get<HeartMigrator>().Migrate());
    EXPECT_EQ(Get<HeartMigrator>().GetHearts(), -3);
}

} // namespace
} // namespace Chess::Testing
