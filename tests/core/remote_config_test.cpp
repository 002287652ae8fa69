/*
 * Checks where a configuration value comes from and how its text is read. SetRemote stands for a
 * fetched and activated value, RcOverride in AppConfig for a local one, and the packaged defaults
 * remain when neither applies. FirebaseConnection must be up for fetched values to count, so some
 * tests break or restore it first. The last tests cover the configuration file on disk and the
 * check of the game's version against the one the server requires.
 */
#include "core/config/api_compatibility_verifier.h"
#include "core/config/app_config.h"
#include "core/config/firebase_connection.h"
#include "core/config/game_remote_config.h"
#include "fixture/game_test.h"
#include "online/protocol/online_errors.h"

namespace Chess::Testing {
namespace {

using namespace testing;

struct RemoteConfigTest : GameTest {
    GameRemoteConfig& Config() { return Get<GameRemoteConfig>(); }

    /// A configuration that has loaded nothing yet.
    void StartCold() {
        Restart();
        All().Add<GameRemoteConfig>();
    }
};

TEST_F(RemoteConfigTest, AnOverrideBeatsTheFetchedValueWhichBeatsTheDefault) {
    EXPECT_EQ(Config().GetHintPrice(), 150);
    SetRemote("gold_hint_cost", 300);
    EXPECT_EQ(Config().GetHintPrice(), 300);
    // Without a connection the fetched 300 is ignored and the default of 150 returns.
    Get<FirebaseConnection>().Disconnect();
    EXPECT_EQ(Config().GetHintPrice(), 150);

    // Connects again so that the override has a fetched value to beat.
    Await(Get<FirebaseConnection>().CheckConnectionAsync());
    Get<AppConfig>().RcOverride = {{"gold_hint_cost", 50}, {"online_show", false}, {"skins_data", "[]"}};
    EXPECT_EQ(Config().GetHintPrice(), 50);
    EXPECT_FALSE(Config().IsOnlineEnabled());
    EXPECT_EQ(Config().GetSkinsData(), "[]");
}

TEST_F(RemoteConfigTest, ReadsTextsAsTheTypeOfTheKey) {
    // Case does not matter, but the text is not trimmed: "true " is false. Only a wholly blank
    // text is special and gives true, and an unknown word such as "enabled" is false.
    for (const auto& [text, value] : {std::pair("Yes", true),
                                      {"ON", true},
                                      {"T", true},
                                      {"1", true},
                                      {"  ", true},
                                      {"no", false},
                                      {"true ", false},
                                      {"enabled", false}}) {
        SetRemote("online_show", text);
        EXPECT_EQ(Config().IsOnlineEnabled(), value) << text;
    }
    // Negative numbers are accepted. Blank or unreadable text gives 300 and not the -7 read just
    // before, so it falls back to the default and not to the last good value.
    for (const auto& [text, value] : {std::pair("-7", -7), {"  ", 300}, {"cheap", 300}}) {
        SetRemote("gold_undo_cost", text);
        EXPECT_EQ(Config().GetUndoPrice(), value) << text;
    }
    SetRemote("key_energy_add_minutes_interval", "0.5");
    EXPECT_EQ(Config().EnergyAddMinutesInterval(), 0.5F);
    SetRemote("challenges_fens", "{}");
    EXPECT_EQ(Await(Config().GetChallengeJson()), "{}");
}

TEST_F(RemoteConfigTest, PackagedDefaultsAreWhole) {
    // The sizes are the element counts of the packaged JSON, so they have to change together with
    // that data.
    const std::pair<const GameRemoteConfig::PackagedKey&, std::size_t> defaults[] = {
        {Config().GetAdsConfig, 4},     {Config().GetChessProductsData, 29},
        {Config().GetSpecialOffer, 13}, {Config().GetRewardsListData, 5},
        {Config().GetSkinsData, 13},    {Config().GetSegmentationConfiguration, 2},
        {Config().GetAvatarsData, 84},
    };
    for (const auto& [key, size] : defaults) {
        EXPECT_EQ(Json::parse(key().toStdString()).size(), size) << key.Name;
    }
}

TEST_F(RemoteConfigTest, TheKindOfBuildPicksTheServerAndTheCacheTime) {
    std::vector<Duration> expirations;
    // Replaced before the first use of Config(), because the expected 2h comes from a load that
    // this test does not start itself. The explicit load in development mode adds the 0h.
    Fakes.Remote.Fetch = [&](Duration expiration) {
        return expirations.push_back(expiration), CompletedTask();
    };
    EXPECT_EQ(Config().GetNakamaArenaServerKey(), Get<AppConfig>().ProductionServer.Key);
    Get<AppConfig>().IsDevelopmentMode = true;
    Await(Config().LoadRemoteConfigAsync());
    EXPECT_EQ(Config().GetNakamaArenaServerKey(), Get<AppConfig>().StagingServer.Key);
    EXPECT_THAT(expirations, ElementsAre(2h, 0h));
}

TEST_F(RemoteConfigTest, AFailingCheckOrASlowFetchLeavesTheDefaults) {
    StartCold();
    SetRemote("gold_hint_cost", 1);
    Fakes.Remote.Check = []() -> Task<bool> { throw std::runtime_error("broken"); };
    EXPECT_FALSE(Await(Get<FirebaseConnection>().CheckConnectionAsync()));
    // The remote value is already there, but after a failed check the load must report failure and
    // not throw.
    EXPECT_FALSE(Await(Config().LoadRemoteConfigAsync()));

    Fakes.Remote.Check = [] { return CompletedTask(true); };
    // This fetch would succeed after 6s, well within the 10s that pass. The load still returns
    // false, so its own limit must be shorter than 6s.
    Fakes.Remote.Fetch = [this](Duration) { return Time.Delay(6s); };
    EXPECT_TRUE(Await(Get<FirebaseConnection>().CheckConnectionAsync()));
    auto load = Config().LoadRemoteConfigAsync();
    Advance(10s);
    EXPECT_FALSE(Await(std::move(load)));
    EXPECT_TRUE(Logged("Fetch has failed with exception = "));
    EXPECT_EQ(Config().GetHintPrice(), 150);
}

TEST_F(RemoteConfigTest, ListenersHearOnlyActivatedUpdatesOfTheirKey) {
    int calls = 0;
    Await(Config().LoadRemoteConfigAsync());
    Config().AddOnUpdateKeyValueListener("xp_for_win", [&] { ++calls; });
    SetRemote("xp_for_win", 1);
    // The same value again activates nothing and calls no listener. Of the four updates only the
    // first counts: the third is for another key and the last comes after the removal.
    SetRemote("xp_for_win", 1);
    SetRemote("xp_for_draw", 1);
    Config().RemoveOnUpdateKeyValueListener("xp_for_win");
    SetRemote("xp_for_win", 2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Logged("[GameRemoteConfig] Activation has failed"));
}

TEST_F(RemoteConfigTest, AConfigurationFileIsLaidOverThePackagedOneOrRefused) {
    const QString path = Folder.PathOf("config.json");
    EXPECT_THROW(AppConfigProvider::GetAppConfig(path), std::runtime_error);
    // Broken JSON and JSON that is not an object are both refused outright, like the absent file
    // above. Wrong members inside an object are only skipped, as shown next.
    for (const char* bad : {"{", "[]"}) {
        Folder.Write("config.json", bad);
        EXPECT_THROW(AppConfigProvider::GetAppConfig(path), std::runtime_error) << bad;
    }
    // Three members have the wrong type: the mode, the override and the url. Each logs one error
    // and leaves its packaged value, while api_base_url is still taken. The unknown member is
    // passed over without an error, so the count stays at 3.
    Folder.Write("config.json",
                 R"({"development_mode": "yes", "rc_override": 3, "production_server": {"url": 7},
                                    "api_base_url": "http://near", "unknown": 1})");
    const AppConfig skipping = AppConfigProvider::GetAppConfig(path);
    EXPECT_FALSE(skipping.IsDevelopmentMode);
    EXPECT_TRUE(skipping.RcOverride.empty());
    EXPECT_EQ(skipping.ProductionServer.Url, "");
    EXPECT_EQ(skipping.ProductionServer.Key, Get<AppConfig>().ProductionServer.Key);
    EXPECT_EQ(skipping.ApiBaseUrl, "http://near");
    EXPECT_EQ(Logs.filter("Error deserializing json: ").size(), 3);
    // Nested objects are merged member by member: the url is replaced, and the server keeps its
    // packaged key.
    Folder.Write("config.json", R"({"production_server": {"url": "far"}, "rc_override": {"xp_for_win": 1}})");
    const AppConfig config = AppConfigProvider::GetAppConfig(path);
    EXPECT_EQ(config.ProductionServer.Url, "far");
    EXPECT_EQ(config.ProductionServer.Key, Get<AppConfig>().ProductionServer.Key);
    EXPECT_EQ(config.RcOverride.at("xp_for_win"), 1);
}

TEST_F(RemoteConfigTest, AnOldGameIsRefused) {
    const auto& verifier = Get<ApiCompatibilityVerifier>();
    EXPECT_NO_THROW(verifier.AssertApiCompatibility());
    Application.Version = "3.1.12";
    EXPECT_TRUE(verifier.IsAppVersionGreaterOrEqualThanVersion("3.2.2.9"));
    // The required version is read from the remote configuration at the time of the check, so a
    // new value refuses the game without a restart.
    SetRemote("online_min_api_client_version", "3.2.3");
    EXPECT_THAT([&] { verifier.AssertApiCompatibility(); },
                ThrowsMessage<Online::ClientNotSupportedException>(
                    StrEq("Current version: 3.1.12, Required version = 3.2.3")));
    // A version of two parts can't be compared and throws, while the four parts above are
    // accepted.
    EXPECT_THROW(verifier.IsAppVersionGreaterOrEqualThanVersion("3.0"), std::invalid_argument);
}

} // namespace
} // namespace Chess::Testing
