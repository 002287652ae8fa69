/*
 * Checks how users are looked up, cached and updated, against a test server with a signed-in
 * account. The repository keeps one object per user, reached by either id, and the tests compare
 * pointers to prove it. Data enters through network lookups or through FromRawData, which takes
 * records directly and needs no server player. Ratings and highlights hang off the user and have
 * their own rules for when a value is fetched, replaced, logged or uploaded.
 */
#include "account/users/user_repository.h"
#include "account_support/signed_in_player.h"

namespace Chess::Accounts {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct UsersTest : OnlineTest {
    // Both players are members, so they are on the server before the constructor body signs the
    // account in.
    TestPlayer Ann = Server.NewPlayer("Ann", "FR");
    TestPlayer Bob = Server.NewPlayer("Bob");

    UsersTest() {
        Use(RegisterTestAccount);
        SignIn(*this);
    }

    UserRepository& Users() { return Get<UserRepository>(); }
};

TEST_F(UsersTest, APlayerIsOneObjectUnderBothIdsAndTheAccountAnswersForItself) {
    // This request is left pending while a second one for the same id starts; both must end in the
    // same object.
    auto concurrent = Users().GetByFruid(Ann.UserId);
    const UserPtr ann = Await(Users().GetByFruid(Ann.UserId));
    EXPECT_EQ(ann->Profile.Name(), "Ann");
    EXPECT_EQ(Await(std::move(concurrent)), ann);
    EXPECT_EQ(Await(Users().GetByNakamaId(Ann.GameId, true)), ann);
    // Another player's profile and highlights are read-only, and writing to them throws.
    EXPECT_THROW(ann->Profile.SetName("Eve"), ProfileImmutableException);
    EXPECT_THROW(Await(ann->Highlights())->SetChallengesProgress({1, 2}), HighlightsImmutableException);

    // Bob is first loaded by his game id, so the later lookup by user id has to find what the
    // other path cached.
    const UserPtr bob = Await(Users().GetByNakamaId(Bob.GameId));
    EXPECT_EQ(bob->Fruid(), Bob.UserId);
    EXPECT_EQ(Await(Users().GetByFruid(Bob.UserId)), bob);

    Account& me = Get<Account>();
    // The account's own id leads to the Account object itself, even on a forced refresh, so no
    // second copy of the player can drift from it.
    EXPECT_EQ(Await(Users().GetByFruid(me.Fruid(), {.ForceRefresh = true})).get(), &me);
    EXPECT_EQ(Await(Users().GetByNakamaId(me.NakamaId(), true)).get(), &me);
}

TEST_F(UsersTest, AListPutsCachedUsersFirstAndFailuresFallBackToTheCache) {
    const UserPtr bob = Await(Users().GetByFruid(Bob.UserId));
    const auto both = Await(Users().GetByFruids({Ann.UserId, Bob.UserId}));
    ASSERT_EQ(both.size(), 2);
    // Ann was asked for first, but Bob was already cached and leads the list. Callers must match
    // results by id, not by position.
    EXPECT_EQ(both[0], bob);
    EXPECT_EQ(Await(Users().GetByFruid("nobody")), nullptr);
    EXPECT_EQ(Await(Users().GetByNakamaId("00000000-0000-0000-0000-000000000001")), nullptr);

    Network.Cut();
    // With both users cached the list needs no network. The order again differs from the one
    // requested.
    EXPECT_THAT(Await(Users().GetByFruids({Bob.UserId, Ann.UserId})), ElementsAre(both[1], bob));
    EXPECT_EQ(AwaitPassing(Users().GetByFruid(Bob.UserId, {.ForceRefresh = true})), bob);
    // One id that is not cached empties the whole list when the network is down, although Bob is
    // cached. The lookup by game ids comes back empty even for Bob alone.
    EXPECT_TRUE(AwaitPassing(Users().GetByFruids({Bob.UserId, "other"})).empty());
    EXPECT_TRUE(AwaitPassing(Users().GetByNakamaIds({Bob.GameId})).empty());
}

TEST_F(UsersTest, ARatingIsFetchedAgainOnlyOnceItIsInvalidated) {
    SetRatings(Server, Ann.UserId, {.Elo = 900, .Xp = 5});
    const UserPtr ann = Await(Users().GetByFruid(Ann.UserId, {.IncludeRatings = true}));
    SetRatings(Server, Ann.UserId, {.Elo = 950, .Xp = 15});
    // The server already has 950, but the user answers with the fetched 900 until Invalidate is
    // called.
    EXPECT_EQ(Await(ann->Rating()), (RatingScores{900, 5}));
    ann->Invalidate();
    EXPECT_EQ(Await(ann->Rating()), (RatingScores{950, 15}));
    EXPECT_TRUE(Logged("[User] Requesting ratings for user " + Ann.UserId));
    Await(Get<Account>().Rating(true));
    EXPECT_TRUE(Logged("[Account] Requesting ratings for user"));
}

TEST_F(UsersTest, RawDataUpdatesInPlaceButReplacesAUserOfAnotherKind) {
    struct Nickname : UserAdditionalData {
        QString Text = "Annie";
    };
    struct Neighbour : User {
        using User::User;
        QString Nick;
        void ProcessAdditionalData(const UserAdditionalData& data) override {
            // The cast is to a reference, so data of another type throws std::bad_cast instead of
            // being ignored.
            Nick = dynamic_cast<const Nickname&>(data).Text;
        }
    };
    const int now = static_cast<int>(UnixSeconds(StartTime));
    // The frame ends at the current second: it still counts at that second and is gone one second
    // later.
    const UserPtr plain =
        Users().FromRawData({.Fruid = "a", .NakamaId = "n", .GoldenFrame = {{"prize", now}}});
    EXPECT_TRUE(plain->HasGoldenFrame());
    Advance(1s);
    EXPECT_FALSE(plain->HasGoldenFrame());

    const Nickname nickname;
    // The id "a" belongs to a plain User, which cannot turn into a Neighbour, so a new object
    // takes its place.
    const auto neighbour = Users().FromRawData<Neighbour>({.Fruid = "a", .NakamaId = "n"}, {}, &nickname);
    EXPECT_EQ(neighbour->Nick, "Annie");
    // A Neighbour is also a User, so the untyped call updates it in place. The record has no
    // NakamaId, yet "n" still finds the user afterwards.
    EXPECT_EQ(Users().FromRawData({.Fruid = "a", .Name = "Renamed"}), neighbour);
    EXPECT_EQ(Await(Users().GetByNakamaId("n"))->Profile.Name(), "Renamed");
    // The metadata is JSON cut short, which fails the call instead of giving a user without
    // metadata.
    EXPECT_THROW(Users().FromNakamaUser({.Id = "x", .Metadata = "{"}), std::runtime_error);
}

TEST_F(UsersTest, AHighlightsRecordLogsEachValueItChangesButNotTheOneAUserIsBuiltFrom) {
    Highlights& own = Get<Account>().OwnHighlights();
    own.UpdateFromApiResponse(Online::HighlightsDto{.ChallengesProgress = {{2, 5}}});
    // The completed count and the total are set one after the other, so the first log line has
    // only "completed":2 and the second has both.
    const QString before = R"("highest_reached_cpu_level":{},"challenges_progress":{"completed":2)";
    const QString after = R"("highest_reached_cpu_level":{},"challenges_progress":{"completed":2,"total":5})";
    EXPECT_TRUE(Logged("Highlights modified: {" + before + "},"));
    EXPECT_TRUE(Logged("Highlights modified: {" + after));
    // Values that come from the backend do not count as local changes.
    EXPECT_FALSE(own.IsDirty());

    const int changes = Logs.filter("Highlights modified").size();
    const UserPtr ann =
        Users().FromRawData({.Fruid = "a", .NakamaId = "n"},
                            {.Highlights = Online::HighlightsDto{.ChallengesProgress = {{1, 9}}}});
    EXPECT_EQ(Await(ann->Highlights())->ChallengesProgress().Total, 9);
    // Building a user with its first highlights logs nothing.
    EXPECT_EQ(Logs.filter("Highlights modified").size(), changes);
    Users().FromRawData({.Fruid = "a"},
                        {.Highlights = Online::HighlightsDto{.ChallengesProgress = {{1, 8}}}});
    // Only the total changes, from 9 to 8, while the completed count stays 1, so one line is
    // added.
    EXPECT_EQ(Logs.filter("Highlights modified").size(), changes + 1);
}

TEST_F(UsersTest, AMemberTheBackendLeavesOutKeepsItsValueAndOneItSendsEmptyIsTaken) {
    // Opens the protected highlights and rating to the test. Scores needs a rating to be present,
    // which the first record of each case provides.
    struct Probe : User {
        using User::User;
        QString RoomId() const { return _highlights.RoomWithMostWins().Id; }
        RatingScores Scores() const { return _rating->Scores(); }
    };
    const auto update = [&](const QString& fruid, const char* included) {
        return Users().FromRawData<Probe>({.Fruid = fruid},
                                          Json::parse(included).get<Online::UserIncludedDto>());
    };
    struct Case {
        const char* Included;
        QString RoomId;
        RatingScores Scores;
    };
    // A missing or null member keeps the old value, while an empty string or an empty list
    // replaces it. The ratings list is taken as a whole: in the last case it has only an Elo of
    // 950, so the earlier XP of 5 becomes 0.
    const Case cases[]{
        {R"({"highlights":{"online":{"room_with_most_wins":{"wins_count":4}}}})", "pawn-blitz", {900, 5}},
        {R"({"highlights":{"online":{"room_with_most_wins":{"id":null,"wins_count":4}}},"ratings":null})",
         "pawn-blitz",
         {900, 5}},
        {R"({"highlights":{"online":{"room_with_most_wins":{"id":"","wins_count":4}}},"ratings":[]})",
         "",
         {0, 0}},
        {R"({"highlights":{"online":{"room_with_most_wins":{"id":"rook-rapid","wins_count":4}}},)"
         R"("ratings":[{"score":950,"rating_id":"elo"}]})",
         "rook-rapid",
         {950, 0}},
    };
    for (const auto& [included, roomId, scores] : cases) {
        // Each case has a user of its own, built from the same first record.
        const QString fruid = included;
        update(fruid,
               R"({"highlights":{"online":{"room_with_most_wins":{"id":"pawn-blitz","wins_count":3}}},)"
               R"("ratings":[{"score":900,"rating_id":"elo"},{"score":5,"rating_id":"xp"}]})");
        const auto user = update(fruid, included);
        EXPECT_EQ(user->RoomId(), roomId) << included;
        EXPECT_EQ(user->Scores(), scores) << included;
    }
}

TEST_F(UsersTest, OnlyHighlightsThatTheBackendAcceptsAreUploaded) {
    Highlights& own = Get<Account>().OwnHighlights();
    EXPECT_TRUE(own.IsEmpty());
    own.SetHighestReachedCpuLevel({5, 2});
    own.SetChallengesProgress({1000, 1000});
    own.SetRoomWithMostWins({"ab", 3});
    // None of the three values set above counts as content to upload.
    EXPECT_TRUE(own.IsEmpty());
    own.UpdateFromApiResponse(Online::HighlightsDto{.ChallengesProgress = {{1, 2}}});
    // The response's 1 does not overwrite the 1000 set locally.
    EXPECT_EQ(own.ChallengesProgress().Completed, 1000);
    EXPECT_TRUE(Await(own.Save()));

    // A draw or a win at a level is what the engine results write, and both go up.
    for (const int reason : {0, 1}) {
        own.SetHighestReachedCpuLevel({10, reason});
        own.SetRoomWithMostWins({"pawn", 3});
        // The challenge progress is still 1000 here but stays out of the upload.
        EXPECT_EQ(ToText(own.AsJObject().value()),
                  R"({"data":{"highest_reached_cpu_level":{"level":10,"reason":)" + QString::number(reason) +
                      R"(},"online":{"room_with_most_wins":{"id":"pawn","wins_count":3}}}})");
    }
}

} // namespace
} // namespace Chess::Accounts
