/*
 * Drives the chat between the player and a friend against a test server. Bob's lines are posted
 * straight into the backend's channel, and the client meets them as history when a chat is
 * activated or as messages received over the socket. Joining, activating and deactivating are
 * separate steps, and the tests watch the counts of read and unread messages between them. The
 * last test needs no server and checks how one message writes its date and time.
 */
#include "backend/social/channels.h"
#include "backend/users/users.h"
#include "core/player/storages.h"
#include "online/client/socket_client.h"
#include "social/social_test.h"
#include "support/device_zone.h"

namespace Chess::Testing {
namespace {

using namespace Social;
using namespace Online;

struct ChatTest : SocialTest {
    Task<ChatPtr> Join() { return Get<ChatsRepository>().JoinChat(Bob.GameId, ChatType::Friend); }

    // The message is handed out through a reference, so this relies on Run having finished the
    // lambda when it returns. OwnId() is evaluated in the capture, before the backend is entered.
    ChannelMessage BobWrites(const QString& text) {
        ChannelMessage message;
        Server.Run([&, own = OwnId()](Services& backend) {
            message = backend.Get<Backend::Channels>().Post({ChannelType::DirectMessage, own},
                                                            backend.Get<Backend::Users>().Get(Bob.UserId), 0,
                                                            ChatEncoder::EncodeNakamaMessage(text));
        });
        return message;
    }
};

TEST_F(ChatTest, OpensWithTheNewestHundredAndListsEachMessageOnce) {
    for (int number = 1; number <= 104; ++number) {
        BobWrites(QString::number(number));
    }
    const FriendPtr bob = BefriendBob();
    const ChatPtr chat = Await(Join());
    // With 104 lines stored already this is the 105th, so the newest hundred run from 6 to 105.
    const ChannelMessage unread = BobWrites("105");
    ASSERT_TRUE(RunUntil([&] { return bob->HasNewMessage; }));
    EXPECT_TRUE(Get<ChatsRepository>().HasUnreadMessages(ChatType::Friend));
    EXPECT_FALSE(Get<ChatsRepository>().HasUnreadMessages(ChatType::Clan));

    Await(chat->Activate());
    // The loaded history holds this message already, so hearing it again must not lift the count
    // above 100. The second activation must not fetch the history again either, hence the single
    // request.
    emit Get<SocketClient>().On().ReceivedChannelMessage(unread);
    Await(chat->Activate());
    EXPECT_EQ(chat->AllMessagesCount(), 100);
    EXPECT_EQ(chat->Messages().front().Content, "6");
    EXPECT_EQ(chat->Messages().back().Content, "105");
    EXPECT_FALSE(bob->HasNewMessage);
    EXPECT_EQ(Network.Count("/v2/channel/"), 1);

    chat->Deactivate();
    // The log line shows that the inactive chat has heard the repeated message. Without waiting
    // for it, the checks for zero unread could pass before anything was handled.
    const auto heardInactive = [&] { return Logs.filter("is active: False").size(); };
    const auto before = heardInactive();
    emit Get<SocketClient>().On().ReceivedChannelMessage(unread);
    ASSERT_TRUE(RunUntil([&] { return heardInactive() > before; }));
    EXPECT_EQ(chat->UnreadMessagesCount(), 0);
    EXPECT_FALSE(bob->HasNewMessage);
}

TEST_F(ChatTest, AFailedHistoryIsLoadedAtTheNextOpeningAndAClosedScreenActivatesNothing) {
    BobWrites("old");
    BefriendBob();
    const ChatPtr chat = Await(Join());
    // The refusal meets the first load. Activate still completes without raising and leaves no
    // messages, so the next opening has to load them.
    Network.Answer("/v2/channel/", {400, R"({"code":3})"});
    Await(chat->Activate());
    EXPECT_EQ(chat->ReadMessagesCount(), 0);
    chat->Deactivate();

    std::stop_source screen;
    Task<> opening = chat->Activate(screen.get_token());
    // The stop comes after Activate has been called and before it is awaited. The history still
    // arrives, which gives one read message, but the chat stays inactive, so Bob's next line
    // counts as unread.
    screen.request_stop();
    Await(std::move(opening));
    EXPECT_EQ(chat->ReadMessagesCount(), 1);
    BobWrites("new");
    EXPECT_TRUE(RunUntil([&] { return chat->UnreadMessagesCount() == 1; }));
}

TEST_F(ChatTest, OverlappingJoinsGiveOneChat) {
    BefriendBob();
    // Befriending has joined the chat already, so it is left first to make the two joins below do
    // real work. The first is not awaited before the second is called.
    Await(Get<ChatsRepository>().LeaveChat(Bob.GameId));
    Task<ChatPtr> first = Join();
    const ChatPtr second = Await(Join());
    ASSERT_TRUE(second);
    EXPECT_EQ(Await(std::move(first)), second);
}

TEST_F(ChatTest, AStoredChatWithSomebodyWhoIsGoneIsForgotten) {
    BefriendBob();
    EXPECT_TRUE(Get<PrefsStorage>().JoinedChatChannels.Value().contains(Bob.GameId));
    Server.Call("DELETE", "/users/" + Bob.UserId, Bob.IdToken);

    // The ids of joined chats and their types are stored as separate preferences, and both must be
    // emptied after the restart.
    Restart();
    Start();
    EXPECT_TRUE(RunUntil([&] { return Get<PrefsStorage>().JoinedChatChannels.Value().empty(); }));
    EXPECT_TRUE(Get<PrefsStorage>().JoinedChatChannelsTypes.Value().empty());
}

TEST_F(ChatTest, WhatIsWrittenReachesNoLog) {
    BefriendBob();
    const ChatPtr chat = Await(Join());
    Await(chat->SendMessage("our secret"));
    ASSERT_TRUE(RunUntil([&] { return chat->AllMessagesCount() == 1; }));
    // One message is sent with a network and one without, so that both success and failure have
    // had their chance to write the text somewhere.
    Network.Cut();
    EXPECT_THROW(AwaitPassing(chat->SendMessage("our secret")), NoInternetException);

    EXPECT_THAT((Logs + Fakes.Crashes.Breadcrumbs + Fakes.Crashes.Exceptions).filter("secret"),
                testing::IsEmpty());
}

TEST(ChatMessageTest, ShowsTheDayOfAnOldMessageOnly) {
    const UtcTime now = std::chrono::sys_days(std::chrono::year(2024) / 2 / 4) + 10h;
    const auto stampOf = [&](const QString& createTime) {
        const auto message = ChatMessage::From({.CreateTime = createTime}, nullptr, false, now);
        return message.Date + '|' + message.Time;
    };
    // Now is 10:00 on 4 February. A message from 11:00 the day before is 23 hours old and shows
    // its time alone, one from 09:05 is 24 hours and 55 minutes old and gets its date too.
    // Unreadable text becomes midnight on the first day of year 1.
    EXPECT_EQ(stampOf("2024-02-03T11:00:00"), "11:00|");
    EXPECT_EQ(stampOf("2024-02-03T09:05:00"), "09:05|03-02-2024");
    EXPECT_EQ(stampOf("soon"), "00:00|01-01-1");
    // Clocks in Berlin jumped from 02:00 to 03:00 on this day, so 02:30 never showed there. The
    // stamp must keep it as written.
    const DeviceZone zone("Europe/Berlin");
    EXPECT_EQ(stampOf("2023-03-26T02:30:00"), "02:30|26-03-2023");
}

} // namespace
} // namespace Chess::Testing
