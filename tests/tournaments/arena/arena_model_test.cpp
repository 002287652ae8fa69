/*
 * Checks the arena's model against a test clock and network: the phases of a tournament, fees and
 * prizes read from its metadata, payments, and the rows of the ranking. Tournament() builds one
 * from fixed data, and prepared answers are queued before the calls that use them up, so their
 * number and order have to match the requests. In the payment tests the wallet's balance tells how
 * often something was charged or credited.
 */
#include "account/signed_in/account.h"
#include "account/unix_time.h"
#include "account/users/user_repository.h"
#include "account/wallet/fees.h"
#include "account/wallet/rewards.h"
#include "account/wallet/wallet.h"
#include "account_support/player_data.h"
#include "account_support/signed_in_player.h"
#include "backend/arena/arena_edition.h"
#include "core/avatars/avatar_provider.h"
#include "core/texts/localization_manager.h"
#include "online/service/service.h"
#include "online_support/online_test.h"
#include "support/device_zone.h"
#include "tournaments/arena/model/arena_payments.h"
#include "tournaments/arena/ranking/arena_ranking_item.h"

namespace Chess::Testing {
namespace {

using namespace Chess::Arena;
using Accounts::Amount;
using Online::Rpcid::TournamentUserGrantedPrizeList;

constexpr int PrizeAvatar = 48;

PrizeResource Gold(int amount) {
    return {ResourceType::Gold, "", amount};
}

// The last two values are what is given in place of the avatar when it cannot be given.
PrizeResource AvatarOr300Gold(const QString& id) {
    return {ResourceType::Avatar, id, 1, ResourceType::Gold, 300};
}

// Nobody is signed in here. The tests that need a player with a balance sign in themselves.
struct ArenaModel : OnlineTest {
    ArenaModel() {
        Use(RegisterTestAccount);
        Use<ArenaPrefs, ArenaRewardMapper, ArenaPayments, ArenaRankingItemViewStateMapper>();
    }

    ArenaTournamentPtr Tournament(const QString& metadata = "{}") {
        // In seconds since 1970 the tournament is created at 1000 and ends at 4000: 03:06:40.5 at
        // +02:00 is 01:06:40.5 in UTC, and the half second is dropped. With play from 2000 to 3000
        // each phase lasts 1000 seconds.
        return Make<ArenaTournament>(ArenaTournamentData({.Id = "arena_1",
                                                          .Metadata = metadata,
                                                          .CreateTime = "1970-01-01T00:16:40Z",
                                                          .EndTime = "1970-01-01T03:06:40.5+02:00",
                                                          .StartActive = 2000,
                                                          .EndActive = 3000}));
    }

    void AnswerGrants(const Json& grants) {
        // The grants are JSON inside JSON: they are written as text into the reply, which is then
        // written as text itself.
        const Online::RpcMessage reply{TournamentUserGrantedPrizeList, ToText(grants)};
        Network.Answer(TournamentUserGrantedPrizeList, {.Body = ToText(Json(reply)).toUtf8()});
    }

    Accounts::Wallet& Wallet() { return Get<Accounts::Wallet>(); }
};

TEST_F(ArenaModel, EachPhaseIncludesItsStartAndExcludesItsEnd) {
    using enum ArenaTournamentState;
    const auto tournament = Tournament();
    for (const auto& [now, state, left] : {std::tuple{999, Ended, 0},
                                           {1000, Pending, 1000},
                                           {1999, Pending, 1},
                                           {2000, Active, 1000},
                                           {2999, Active, 1},
                                           {3000, ReadOnly, 1000},
                                           {3999, ReadOnly, 1},
                                           {4000, Ended, 0}}) {
        // The extra 900 ms show that fractions are cut and not rounded: at 1999.9 the phase is
        // still Pending with 1 second left.
        Time.SetUtcNow(UtcTime(std::chrono::seconds(now) + 900ms));
        EXPECT_EQ(tournament->GetState(), state) << now;
        EXPECT_EQ(tournament->TimeLeftToStateChange(), left) << now;
        // Being started counts from the creation, not from the active phase, and stays true after
        // the end.
        EXPECT_EQ(tournament->IsStarted(), now >= 1000) << now;
    }
}

TEST(ArenaTournamentTimes, ATimeWithoutAZoneIsLocalEvenWhereTheClocksSkipIt) {
    const DeviceZone zone("Europe/Berlin");
    // Clocks in Berlin go from 02:00 to 03:00 on this day, so 02:30 does not exist there and is
    // taken as 03:00, the first moment after the gap.
    EXPECT_EQ(ArenaTournamentData::ConvertIso8601ToUnixTime("2025-03-30T02:30:00"),
              Accounts::UnixSeconds(zone.At({2025, 3, 30}, {3, 0})));
    // An offset in the text beats the device's zone: 02:30 at +01:00 is 01:30 in UTC, the same
    // second as in the next check.
    EXPECT_EQ(ArenaTournamentData::ConvertIso8601ToUnixTime("2025-03-30T02:30:00+01:00"), 1743298200);
    EXPECT_EQ(ArenaTournamentData::ConvertIso8601ToUnixTime("2025-03-30T01:30:00.900Z"), 1743298200);
    // This is 1.5 seconds before 1970. The fraction is cut towards zero, which gives -1 and not
    // -2.
    EXPECT_EQ(ArenaTournamentData::ConvertIso8601ToUnixTime("1969-12-31T23:59:58.500Z"), -1);
    EXPECT_EQ(ArenaTournamentData::ConvertIso8601ToUnixTime("soon"), 0);
}

TEST_F(ArenaModel, DamagedMetadataLosesOnlyWhatIsDamaged) {
    // Missing or unreadable metadata means a fee of 0, but there is no such default for the reward
    // of a win, which raises.
    for (const char* text : {"", "[1]", "{}", R"({"fees":[{"for":1}],"prize_groups":7})"}) {
        const auto tournament = Tournament(text);
        EXPECT_EQ(tournament->Data.GetJoinFee(ResourceType::Gold), 0) << text;
        EXPECT_THROW(tournament->GetGameWonReward(), std::runtime_error) << text;
    }
    EXPECT_TRUE(Logged("forReason: Join, resource type: Gold"));

    // The entries game and new must not keep the rest from being read. Two fees are given for the
    // same reason and the first one counts, so its 5 Energy are found and the 9 of the second are
    // not.
    const auto tournament = Tournament(R"({"game":5, "min_logic_version":3, "new":1,
        "fees":[{"for":1,"resources":[{"resource_type":2,"resource_amount":5}]},
                {"for":1,"resources":[{"resource_type":1,"resource_amount":9}]}],
        "prize_groups":[{"group_id":"game_win","prizes":[{"resource_amount":25}]}]})");
    EXPECT_EQ(tournament->Data.GetJoinFee(ResourceType::Energy), 5);
    EXPECT_EQ(tournament->Data.GetJoinFee(ResourceType::Gold), 0);
    // A draw pays half of a win, rounded down: 25 gives 12.
    EXPECT_EQ(tournament->GetGameDrawReward(), 12);
    EXPECT_TRUE(tournament->IsAppUpdateNeeded());
}

TEST_F(ArenaModel, TheBackendShowsWhatTheWalletChargesAndPays) {
    // The metadata comes from the test backend and the other side from the wallet, so a price
    // changed in one place alone fails here.
    const auto tournament = Tournament(ToText(Json(Backend::ArenaEdition::At(StartTime).Metadata())));
    const auto shown = [&](ArenaFeeForReason reason) {
        return Amount{tournament->Data.GetFee(reason, ResourceType::Gold),
                      tournament->Data.GetFee(reason, ResourceType::Energy)};
    };
    EXPECT_EQ(shown(ArenaFeeForReason::Join), Wallet().AmountOf(Accounts::Fee::ArenaJoin));
    EXPECT_EQ(shown(ArenaFeeForReason::Game), Wallet().AmountOf(Accounts::Fee::ArenaGame));
    EXPECT_EQ(tournament->GetGameWonReward(), Wallet().AmountOf(Accounts::Reward::ArenaWin).Gold);
}

TEST_F(ArenaModel, PrizesMergeAndAnAvatarThatCannotBeGivenFallsBack) {
    // The empty resource in the middle yields no reward and is only reported, while the two sums
    // of gold merge into 100 + 50 = 150.
    const auto rewardsWith = [&](const QString& avatar) {
        return Get<ArenaRewardMapper>().CreateMergedRewardList(
            {Gold(100), AvatarOr300Gold(avatar), {}, Gold(50)});
    };
    EXPECT_EQ(rewardsWith("48"),
              (std::vector<ArenaReward>{{ResourceType::Gold, "", 150}, {ResourceType::Avatar, "48", 1}}));
    EXPECT_TRUE(Fakes.Crashes.Exceptions.contains("Reward None not created successfully"));

    // Once the avatar is owned its 300 gold are paid instead, which makes 100 + 300 + 50 = 450 in
    // a single reward. Ids that lead to no avatar end the same way.
    Get<AvatarProvider>().Unlock(PrizeAvatar);
    for (const char* avatar : {"48", "9999", "knight", ""}) {
        EXPECT_EQ(rewardsWith(avatar), (std::vector<ArenaReward>{{ResourceType::Gold, "", 450}})) << avatar;
    }
}

TEST_F(ArenaModel, PrizeGroupsAreCaptionedByTheirRanksAndAnUnknownCaptionIsEmpty) {
    const auto& texts = Get<LocalizationManager>();
    // Captions 0 and 7 both give an empty name, but 0 does so silently while 7 is reported.
    // Caption 3 takes its two places from the rank limits of the group.
    for (const auto& [caption, name] : {std::pair{0, ""},
                                        {1, "Winner"},
                                        {2, "Top 10"},
                                        {3, "Places 4 to 10"},
                                        {4, "For taking part"},
                                        {7, ""}}) {
        const PrizeGroup group{
            .ConditionRankFrom = 4, .ConditionRankTo = 10, .PresentationCaptionId = caption};
        EXPECT_EQ(ProvideRewardGroupName(group, texts), name) << caption;
    }
    EXPECT_EQ(Fakes.Crashes.Exceptions, QStringList{"Unsupported presentation caption ID 7"});

    // An unknown chest is treated like an unknown caption: an empty icon and a report.
    EXPECT_EQ(ProvideRewardGroupChestIcon("box_d"), "");
    EXPECT_NE(ProvideRewardGroupChestIcon("box_b"), ProvideRewardGroupChestIcon("box_c"));
    EXPECT_TRUE(Fakes.Crashes.Exceptions.contains("Missing icon for reward group box_d"));
}

TEST_F(ArenaModel, OverlappingJoinsChargeOnceAndAFailedOneNothing) {
    SignIn(*this);
    SetBalance(*this, {2000, 0});
    const auto join = [&] {
        // Every join brings its own fee and calls Tournament() anew, so joins that belong together
        // have to be recognised by more than a shared object.
        return Get<ArenaPayments>().Join(Tournament(), Wallet().New(Accounts::Fee::ArenaJoin));
    };

    // No answer is prepared yet, so the join fails, and a failed join must leave the balance
    // alone.
    EXPECT_THROW(Await(join()), Online::OnlineOperationException);
    EXPECT_FALSE(Tournament()->IsPlayerTournamentParticipant());
    EXPECT_EQ(Wallet().Balance().Gold, 2000);

    // Three more joins follow, the first two of them overlapping, and two answers are enough for
    // them. With the failed one that makes 3 requests, and the fee of 500 is taken once, from 2000
    // to 1500.
    Network.Answer("/join", {.Body = "{}"}, 2);
    auto first = join();
    Await(join());
    Await(std::move(first));
    Await(join());
    EXPECT_EQ(Wallet().Balance().Gold, 1500);
    EXPECT_EQ(Network.Count("/join"), 3);
}

TEST_F(ArenaModel, ALateGrantIsFoundAndCreditedOnceAsSoonAsItIsConfirmed) {
    Accounts::Account& account = SignIn(*this);
    SetBalance(*this, {});
    const auto tournament = Tournament();
    Get<ArenaPrefs>().ArenaRewardsId.Set(tournament->Data.Id);
    EXPECT_THROW(Await(tournament->GetPersonalRewards()), std::runtime_error) << "The player has no record";

    // The record is answered twice, for one look before the grant exists and one after. The first
    // finds no rewards, and that empty result must not be kept, or the late grant would never
    // show.
    Network.Answer("GET /v2/tournament/", {.Body = R"({"owner_records":[{"score":"7"}]})"}, 2);
    AnswerGrants(Json::array());
    EXPECT_TRUE(Await(tournament->GetPersonalRewards()).Rewards.empty());
    AnswerGrants(
        std::vector<Online::ArenaRewardsResponseEntry>{{"grant7", {Gold(80), AvatarOr300Gold("48")}}});
    const ArenaPersonalRewards result = Await(tournament->GetPersonalRewards());
    // The record has a score but no rank, which has to stay recognisable as not specified.
    EXPECT_EQ(result.RankingResults.Position, ArenaPersonalRewards::NotSpecifiedValue);
    EXPECT_EQ(result.RankingResults.Points, 7);
    constexpr int NotSpecified = ArenaPersonalRewards::NotSpecifiedValue;
    // Rank and score arrive as text. Each may be missing or empty without spoiling the other.
    const std::tuple<const char*, int, int> ownRecords[] = {{R"({"rank":"3"})", 3, NotSpecified},
                                                            {R"({"rank":"3","score":""})", 3, NotSpecified},
                                                            {R"({"rank":"","score":"5"})", NotSpecified, 5}};
    for (const auto& [record, expectedPosition, expectedPoints] : ownRecords) {
        Network.Answer("GET /v2/tournament/",
                       {.Body = (R"({"owner_records":[)" + QString(record) + "]}").toUtf8()});
        const auto [position, points] = Await(tournament->GetPersonalRewards()).RankingResults;
        EXPECT_EQ(position, expectedPosition) << record;
        EXPECT_EQ(points, expectedPoints) << record;
    }

    // Two answers are at hand, so the second claim below would not fail for want of one. The
    // balance must stay at 80 even so.
    Network.Answer(Online::Rpcid::PrizeClaimMultiple, {.Body = R"({"payload":"{}"})"}, 2);
    int avatarSelections = 0;
    QObject::connect(&account, &Accounts::Account::OnAvatarSelected, [&] { ++avatarSelections; });
    Await(Get<ArenaPayments>().Claim(tournament, result.Rewards));
    // The avatar could be given, so it is unlocked and also selected in the profile, and its 300
    // gold are not paid: the balance holds the 80 alone.
    EXPECT_EQ(avatarSelections, 1);
    EXPECT_EQ(Wallet().Balance().Gold, 80);
    EXPECT_EQ(Network.Count("grant7"), 1);
    EXPECT_EQ(account.Profile.AvatarId(), PrizeAvatar);
    EXPECT_TRUE(Get<AvatarProvider>().IsUnlocked(PrizeAvatar));

    Await(Get<ArenaPayments>().Claim(tournament, result.Rewards));
    EXPECT_EQ(Wallet().Balance().Gold, 80);
}

TEST_F(ArenaModel, RankingRowsSurviveUnrankedRecordsAndOddNames) {
    const QString ownFruid = SignIn(*this).Fruid();
    const auto player = [&](const QString& id, const QString& fruid, const QString& name) {
        return Get<Accounts::UserRepository>().FromNakamaUser(
            {.Id = id, .DisplayName = name, .Location = "PL", .Metadata = ToText({{"fruid", fruid}})});
    };
    ArenaRankingRecords records;
    // The records come out of order, and c has rank 0, which stands for unranked. The player's own
    // record is handed over separately and has no rank at all.
    records.Add(
        {.Records = {{"c", "", 1, 0}, {"b", "", 5, 2}, {"a", "", 9, 1}}, .OwnerRecords = {{"me", "z"}}},
        {player("a", "fa", "Magda"), player("b", "fb", "X"), player("c", "fc", " "),
         player("me", ownFruid, "Stale")});
    const auto& mapper = Get<ArenaRankingItemViewStateMapper>();

    // Ranked rows come first by rank, then the unranked one, then the player's own.
    const auto rows = mapper.From(records, records.LowestRank(), false);
    QStringList names;
    std::ranges::transform(rows, std::back_inserter(names), &ArenaRankingItemViewState::UsernameText);
    // Names of others are masked: Magda becomes M...a, a single letter stays, and a blank name
    // leaves the dots. The own row takes its name from the profile and not from the stale user
    // data.
    EXPECT_EQ(names, (QStringList{"M...a", "X", "...", Get<Accounts::Account>().Profile.Name()}));
    // The own row has no rank to show, so its position is checked against a range and not an exact
    // number.
    EXPECT_THAT(rows.back().Position, testing::AllOf(testing::Ge(14), testing::Le(104)));
    // The highest rank is the largest number, 2, and the unranked 0 does not disturb it.
    EXPECT_EQ(records.HighestRank(), 2);

    // With the last argument true the own row moves to the front, and a dash stands where points
    // would be.
    const auto upcoming = mapper.From(records, 1, true);
    EXPECT_TRUE(upcoming.front().IsUserRankingItem);
    EXPECT_EQ(upcoming.back().PointsText, "-");

    // Adding a record without its user is accepted. The mapping raises later, when it needs the
    // user for the row.
    records.Add({.Records = {{"gone", "", 0, 3}}}, {});
    EXPECT_THROW(mapper.From(records, 1, false), std::runtime_error);
}

} // namespace
} // namespace Chess::Testing
