/*
 * Checks the avatar and country catalogues against the pictures packaged with the game. Avatar
 * data from the remote configuration is applied by InitializeAsync, so a test sets the remote text
 * first and then awaits that call. Ids reduces a list of avatars to their ids so that content and
 * order can be compared together.
 */
#include "core/avatars/avatar_provider.h"
#include "core/countries/countries.h"
#include "core/player/storages.h"
#include "fixture/game_test.h"

namespace Chess::Testing {
namespace {

using namespace testing;

struct CataloguesTest : GameTest {
    AvatarProvider& Avatars() { return Get<AvatarProvider>(); }

    static std::vector<int> Ids(const AvatarProvider::List& list) {
        std::vector<int> ids;
        std::ranges::transform(list, std::back_inserter(ids), &Avatar::Id);
        return ids;
    }
};

TEST_F(CataloguesTest, TheServerSetsPricesAndOrderUnlessItsListIsMalformed) {
    SetRemote("avatars_data", "[{");
    Await(Avatars().InitializeAsync());
    EXPECT_TRUE(Logged("Could not read avatars_data"));
    EXPECT_THAT(Ids(Avatars().GetOrderedFree()), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 17, 18, 26, 27));

    // Avatar 3 precedes 2 by orderIndex (1 before 5), while the premium order puts cost 9 before
    // cost 1. Id 999 turns up in none of the results, and avatar 30, which the server leaves out,
    // can still be looked up with its cost of 1000.
    SetRemote("avatars_data", R"([{"id":2,"orderIndex":5,"cost":9}, {"id":3,"orderIndex":1,"cost":1},
                                  {"id":48,"orderIndex":0,"cost":5}, {"id":999,"orderIndex":2}])");
    Await(Avatars().InitializeAsync());
    EXPECT_THAT(Ids(Avatars().GetOrderedPurchasable()), ElementsAre(3, 2));
    EXPECT_THAT(Ids(Avatars().GetUnlockedOrderedByPremium()), ElementsAre(2, 3));
    EXPECT_EQ(Avatars().GetRandomRewardAvatarId(), 48);
    EXPECT_EQ(Avatars().GetRandomFreeAvatarId(), 1);
    EXPECT_EQ(Avatars().ProvideAvatar(30).Cost, 1000);
}

TEST_F(CataloguesTest, OwnedAvatarsFollowTheStoredList) {
    Avatars().Unlock(1);
    // Avatar 1 is free, so unlocking it writes no list of purchases.
    EXPECT_FALSE(Get<PurchaseStorage>().PurchasesUnlockedAvatarsIds.Exists());
    Avatars().Unlock(48);
    Restart();
    EXPECT_THAT(Ids(Avatars().GetOrderedUnlockedRewards()), ElementsAre(48));
    Get<Storage>().ClearAll();
    EXPECT_FALSE(Avatars().IsUnlocked(48));
    Get<PurchaseStorage>().PurchasesUnlockedAvatarsIds.Set("damaged");
    EXPECT_TRUE(Avatars().IsUnlocked(1));
}

TEST_F(CataloguesTest, EveryIdHasAPicture) {
    // Goes beyond both ends, from -1 to one past the count: a picture is found even for an unknown
    // id, whereas ProvideAvatar throws for 0.
    for (int id = -1; id <= Avatars().Count() + 1; ++id) {
        EXPECT_TRUE(QFile::exists(':' + Avatars().ProvideAvatarSprite(id).path())) << id;
    }
    EXPECT_THROW(Avatars().ProvideAvatar(0), std::invalid_argument);
}

TEST_F(CataloguesTest, EveryCountryHasAFlagAndAName) {
    const auto& flags = Get<CountryFlags>();
    EXPECT_EQ(CountryProvider::List().size(), 249);
    for (const QString& code : CountryProvider::List()) {
        EXPECT_TRUE(QFile::exists(':' + flags.GetFlag(code).path())) << code.toStdString();
        EXPECT_NE(CountryNameProvider::ProvideCountryName(code), "");
    }
    EXPECT_EQ(CountryNameProvider::ProvideCountryName("pl"), "Poland");
    EXPECT_EQ(CountryNameProvider::ProvideCountryName("XX"), "");
    EXPECT_EQ(flags.GetFlag("").fileName(), "gb.png");
    // Without a region on the device an empty code has nothing to fall back on. Both failures give
    // an empty path and one report each, the second with the code in lower case.
    Fakes.Device.Region.clear();
    EXPECT_TRUE(flags.GetFlag("").isEmpty() && flags.GetFlag("../X").isEmpty());
    EXPECT_THAT(Fakes.Crashes.Exceptions,
                ElementsAre("Country code is null", "Flag not exists for country: ../x"));
}

} // namespace
} // namespace Chess::Testing
