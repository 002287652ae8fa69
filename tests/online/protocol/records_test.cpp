#include "online/protocol/api_response.h"
#include "online/protocol/chat_encoder.h"
#include "online/protocol/match_records.h"
#include "online/protocol/room_records.h"
#include "online/protocol/rpc_records.h"
#include "online/protocol/socket_records.h"
#include "support/async.h"

namespace Chess::Online {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class RecordsTest : public testing::Test {
protected:
    template <class T>
    T ReadForgivingly(const char* text, RecordReader::UnknownMembers unknown = {}) {
        T record{};
        RecordReader([this](const QString& fault) { Faults.push_back(fault); }, unknown)
            .Read(Json::parse(text), record);
        return record;
    }

    TextList Faults;
};

TEST_F(RecordsTest, WideNumbersAndBytesTravelAsTexts) {
    const MatchState state{"m", 9'007'199'254'740'993, QByteArray("\0\xff", 2)};
    const Json json = state;
    EXPECT_EQ(ToText(json), R"({"match_id":"m","op_code":"9007199254740993","data":"AP8="})");
    EXPECT_EQ(json.get<MatchState>(), state);
}

TEST_F(RecordsTest, AbsentMembersAreLeftOutAndTheRestKeepTheirOrder) {
    EXPECT_EQ(ToText(TicketBody{.TournamentId = "t", .ClientCapabilities = {}}),
              R"({"tournament_id":"t","client_capabilities":{"rts":true}})");
}

TEST_F(RecordsTest, StrictReadingRefusesWhatDoesNotFit) {
    for (const char* text : {"[]", "null", R"({"name":5})", R"({"avatar_id":"5"})", R"({"avatar_id":1.5})",
                             R"({"avatar_id":4294967297})", R"({"avatar_id":18446744073709551615})"}) {
        EXPECT_THROW(Json::parse(text).get<UserProfileBody>(), Json::exception) << text;
    }
    EXPECT_THROW(Json::parse(R"({"data":"%%"})").get<MatchState>(), Json::exception);
}

TEST_F(RecordsTest, ForgivingReadingSkipsOnlyTheFaultyMember) {
    const auto response = ReadForgivingly<ApiResponseWithAdditionalFields<std::vector<OnlineRoom>>>(R"({
        "meta": {},
        "data": [{"id": "pawn", "gold_entry_fee": null, "reward": [], "energy_entry_fee": 2,
                  "statistics": {"currently_playing": null}}, 7]})");

    EXPECT_THAT(response.Data.value(),
                ElementsAre(OnlineRoom{.Id = "pawn", .EnergyFee = 2, .Statistics = OnlineStatistics{}}));
    EXPECT_FALSE(response.Error);
    EXPECT_THAT(Faults, SizeIs(3));
}

TEST_F(RecordsTest, NamesMatchInAnyCaseAndUnknownOnesCanBeReported) {
    const auto prize = ReadForgivingly<PrizeResource>(
        R"({"Resource_Type": "avatar", "fallback_to": 1, "resource_id": 12, "x": 1, "y": 2})",
        RecordReader::UnknownMembers::Report);

    EXPECT_EQ(prize, (PrizeResource{ResourceType::Avatar, "12", 0, ResourceType::Gold, 0}));
    EXPECT_THAT(Faults, ElementsAre("Could not find member 'x'", "Could not find member 'y'"));
}

TEST_F(RecordsTest, TheFirstUsableModifierGivesTheTimeControl) {
    const OnlineRoomGameModifier rapid{2, {{"player_total_time", "300"}, {"bonus_for_move", "5"}}};
    const struct {
        OnlineRoomGame Game;
        std::pair<int, int> Time;
        bool IsRapid;
    } cases[] = {
        {{}, {0, 0}, false},
        {{{rapid}}, {300, 5}, true},
        {{{{1, {}}, {1, {{"turn_time", "30"}}}}}, {30, 0}, false},
        {{{{2, {{"player_total_time", "300"}}}}}, {0, 0}, true},
        {{{{1, {{"turn_time", "20"}}}, rapid}}, {20, 0}, true},
        {{{{1, {{"turn_time", "soon"}}}, rapid}}, {300, 5}, true},
    };
    for (const auto& [game, time, isRapid] : cases) {
        EXPECT_EQ(OnlineExtensions::MatchTime(game), time) << Json(game);
        EXPECT_EQ(OnlineExtensions::IsRapid(game), isRapid) << Json(game);
    }
}

TEST(ChatEncoderTest, MessagesSurviveAndMalformedContentIsEmpty) {
    const QString text = "\"Grüße\"\n♞";
    EXPECT_EQ(ChatEncoder::EncodeNakamaMessage("hi"), R"({"message":"hi"})");
    EXPECT_EQ(ChatEncoder::DecodeNakamaMessage(ChatEncoder::EncodeNakamaMessage(text)), text);
    for (const char* content : {"", "{}", "[1]", "3", R"({"message":{}})", R"({"message":"cut)"}) {
        EXPECT_THAT(ChatEncoder::DecodeNakamaMessage(content).toStdString(), IsEmpty()) << content;
    }
}

TEST(ChatEncoderTest, StatusesSurviveAndMalformedOnesAreDefault) {
    using enum OnlineSubstatus;
    for (const auto& [status, text] :
         {std::pair{Default, ""}, {DoNotDisturb, "\x08\x01"}, {Playing, "\x08\x02"}}) {
        EXPECT_EQ(ChatEncoder::EncodeUserStatus(status), text);
        EXPECT_EQ(ChatEncoder::DecodeUserStatus(text), status);
    }
    for (const char* text : {"\x08", "\x08\x09", "\x08é", "busy"}) {
        EXPECT_EQ(ChatEncoder::DecodeUserStatus(text), Default);
    }
}

} // namespace
} // namespace Chess::Online
