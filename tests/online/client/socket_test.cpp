/*
 * Exercises the realtime connection from the service down to single frames, with a server that can
 * be stopped and a network that can be frozen, cut or fed by hand. Start() goes online and then
 * records each connection signal as a short word in Events, and most tests compare that list as a
 * whole. Network.Frames holds the frames sent by the client, and Network.Count("/ws") tells how
 * many connections were opened, the one made by Start() included. Timers depend on Pass(), so the
 * keep-alive, the time-outs and the 3-second reconnect delay can be checked to the millisecond.
 */
#include "online_support/online_test.h"
#include "platform/application_events.h"

namespace Chess::Online {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// The whole frame is compared. The ping request in RoundTrip() is not counted as one of these, so
// tests may call it without disturbing the number of keep-alive pings.
constexpr auto PingFrame = R"({"ping":{}})";
constexpr auto Login = "authenticate/custom";

class SocketTest : public OnlineTest {
protected:
    /// Goes online, and from then on notes the connection events.
    void Start() {
        // The listeners are connected after this, so the first connection leaves no entry and each
        // test begins with an empty list.
        GoOnline(*this);
        const auto note = [this](auto event, const QString& name) {
            QObject::connect(&Get<Service>(), event, [=, this] { Events << name; });
        };
        // The signal's flag is kept as a sign after the name. For "failed", a plus means that
        // further attempts follow in the same round, and a minus marks the last one.
        const auto noteWithFlag = [this](auto event, const QString& name) {
            QObject::connect(&Get<Service>(), event,
                             [=, this](bool flag) { Events << name + (flag ? "+" : "-"); });
        };
        noteWithFlag(&Service::OnConnected, "up");
        noteWithFlag(&Service::OnConnectionFailed, "failed");
        noteWithFlag(&Service::OnDisconnectedUnexpectedly, "broke");
        note(&Service::OnDisconnectedExpectedly, "closed");
        note(&Service::OnConnectionFailedPermanently, "gave up");
    }

    // Looked up on each call and not held as a reference, because Restart() can come in the middle
    // of a test.
    SocketClient& Client() { return Get<SocketClient>(); }
    // Waits for at least this many events, so a surplus one goes unnoticed here. Tests compare the
    // full list afterwards to catch it.
    [[nodiscard]] bool SeesEvents(int count) {
        return RunUntil([&] { return Events.size() >= count; });
    }
    /// Returns once all that either side sent before has been handled.
    void RoundTrip() { Await(Get<Socket>().Request("ping", Json::object())); }

    QStringList Events;
};

TEST_F(SocketTest, TheFirstStartLogsInOnceAfterRegistrationAndARestartIsTheSamePlayer) {
    // Start() would finish the registration at once, so this test brings the player online step by
    // step, with the connection already requested.
    StartOnline(*this);
    Use<TestAccount>();
    auto& account = Get<TestAccount>();
    auto connecting = Get<Service>().ConnectAsync();
    Await(Get<Identity>().SignInAnonymouslyAsync());
    Await(Get<ApiClient>().CreateUserAsync(account.Fruid(), "Ada", 1, "GB", {}));
    // Neither the sign-in nor the new user is enough for a login, which waits until the account is
    // complete.
    EXPECT_EQ(Network.Count(Login), 0);

    account.Complete();
    ASSERT_TRUE(Await(std::move(connecting)));
    EXPECT_TRUE(Logged("socket connected, was reconnected: False"));
    EXPECT_TRUE(Logged("_transitToState(): Online.Rts.Socket.SocketStateDown => "
                       "Online.Rts.Socket.SocketStateConnecting"));
    EXPECT_TRUE(Logged("_transitToState(): Online.Rts.Socket.SocketStateConnecting => "
                       "Online.Rts.Socket.SocketStateUp"));
    const NetworkUser user = Await(Get<RtsClient>().GetUser({}));
    EXPECT_TRUE(user.IsOnline());
    // The socket and the later GetUser() share one session, so there is no second login.
    EXPECT_EQ(Network.Count(Login), 1);

    Restart();
    GoOnline(*this);
    EXPECT_EQ(Get<RtsClient>().UserId(), user.Id());
}

TEST_F(SocketTest, AFrozenServerIsGivenUpAfterFiveMissedPongs) {
    Start();
    Client().Ping(true);
    Network.Freeze();
    // An unanswered ping takes 1700 ms: an interval of 1000 ms and then 700 ms of waiting for the
    // pong. The fifth miss therefore falls at 5 * 1700 = 8500 ms, and one millisecond earlier
    // nothing may have happened.
    Pass(8499ms);
    EXPECT_THAT(Events, IsEmpty());
    Pass(1ms);
    EXPECT_THAT(Events, ElementsAre("broke+"));
    EXPECT_TRUE(Logged("did not receive pong (5)"));

    Network.Restore();
    // The reconnect is due three seconds after the break.
    Pass(3s);
    ASSERT_TRUE(SeesEvents(2));
    EXPECT_THAT(Events, ElementsAre("broke+", "up+"));
}

TEST_F(SocketTest, OnePongResetsTheCountAndSwitchingOnTwiceKeepsOneLoop) {
    Start();
    Client().Ping(true);
    Client().Ping(true);
    for (int round = 1; round <= 2; ++round) {
        Network.Freeze();
        // Four misses are one short of a break. The pongs that arrive after Restore() must clear
        // the count, or the first miss of the second round would be the fifth. A second loop would
        // show as eight pings per round instead of four.
        Pass(4 * 1700ms);
        Network.Restore();
        RoundTrip();
        EXPECT_EQ(Network.Frames.count(PingFrame), 4 * round);
    }
    Client().Ping(false);
    // The count below stays at 2 * 4 = 8, so switching off once ends the loop even though it was
    // switched on twice.
    Pass(1min);
    RoundTrip();
    EXPECT_EQ(Network.Frames.count(PingFrame), 8);
    EXPECT_THAT(Events, IsEmpty());
}

TEST_F(SocketTest, SwitchingTheKeepAliveOffAndOnAgainWaitsAWholeIntervalBeforeTheNextPing) {
    Start();
    Client().Ping(true);
    Pass(500ms);
    Client().Ping(false);
    Client().Ping(true);
    // By now 1100 ms have passed since the first switch-on but 600 since the second. A leftover of
    // the old loop would have sent its ping at 1000 ms. The 400 ms that follow complete the new
    // interval.
    Pass(600ms);
    RoundTrip();
    EXPECT_EQ(Network.Frames.count(PingFrame), 0);
    Pass(400ms);
    RoundTrip();
    EXPECT_EQ(Network.Frames.count(PingFrame), 1);
}

TEST_F(SocketTest, TheGameComesBackUntouchedWhenTheServerRestarts) {
    Start();
    const QString userId = Get<RtsClient>().UserId();
    Server.Stop();
    // The break has to be seen before time moves on, since the reconnect delay counts from there.
    ASSERT_TRUE(SeesEvents(1));
    for (int attempt = 1; attempt <= 5; ++attempt) {
        Pass(3s);
        // The break is the first event and each attempt adds one, so the fifth brings the total to
        // six. "gave up" and the first failure of the next round make eight.
        ASSERT_TRUE(SeesEvents(1 + attempt));
    }
    // The new round's first attempt comes at once, and is a real one.
    ASSERT_TRUE(SeesEvents(8));
    EXPECT_THAT(Events, ElementsAre("broke+", "failed+", "failed+", "failed+", "failed+", "failed-",
                                    "gave up", "failed+"));
    EXPECT_TRUE(Logged("Connect(): failed: RemoteHostClosedError"));

    Server.Start();
    // The failed attempt at the start of the new round has already set the next delay, so the
    // player is back without any call from outside.
    Pass(3s);
    ASSERT_TRUE(SeesEvents(9));
    EXPECT_EQ(Events.last(), "up+");
    EXPECT_EQ(Await(Get<RtsClient>().GetUser({})).Id(), userId);
    EXPECT_THAT(Fakes.Crashes.Breadcrumbs.filter("eyJ") + Logs.filter("eyJ"), IsEmpty());
}

TEST_F(SocketTest, AReconnectStillDueAfterAnEarlierConnectOnlyFindsTheSocketUp) {
    Start();
    Network.DropConnections();
    ASSERT_TRUE(SeesEvents(1));
    // This connects ahead of the reconnect that the break scheduled, and that one stays due.
    ASSERT_TRUE(Await(Client().Connect()));
    const int opened = Network.Count("/ws");
    // Clearing the log here leaves out the lines of the connect just made, so the two found below
    // belong to the delayed attempt.
    Logs.clear();
    Pass(3s);
    RoundTrip();
    const QStringList connects = Logs.filter("Connect(): ");
    ASSERT_EQ(connects.size(), 2) << connects.join('\n').toStdString();
    EXPECT_TRUE(connects[0].contains("Connect(): called"));
    EXPECT_TRUE(connects[1].contains("Connect(): already connected"));
    EXPECT_THAT(Events, ElementsAre("broke+", "up+"));
    // The delayed attempt must not open another connection beside the one in use.
    EXPECT_EQ(Network.Count("/ws"), opened);
}

TEST_F(SocketTest, TheConnectingStateHandsOverBeforeItReportsTheConnection) {
    Start();
    const auto line = [this](const QString& text) {
        const auto found =
            std::ranges::find_if(Logs, [&](const QString& logged) { return logged.contains(text); });
        // A text that is not found gives the size of the log, which is greater than any real
        // index.
        return found - Logs.begin();
    };
    // Without this check a missing "_invokeOnConnected()" line would count as the last one, and
    // the comparison below would pass for nothing.
    ASSERT_TRUE(Logged("_invokeOnConnected()"));
    EXPECT_LT(line("SocketStateConnecting => "), line("_invokeOnConnected()"));
}

TEST_F(SocketTest, ASilentHandshakeTimesOutAndCallersShareTheAttempt) {
    Start();
    Client().Disconnect();
    Network.Freeze();
    auto first = Client().Connect();
    auto second = Client().Connect();
    // Start() opened the first connection. Both calls together open just one more, and they also
    // add a single "failed+" to the events.
    ASSERT_TRUE(RunUntil([&] { return Network.Count("/ws") == 2; }));
    Pass(10s);
    EXPECT_FALSE(Await(std::move(first)));
    EXPECT_FALSE(Await(std::move(second)));
    EXPECT_TRUE(Logged("Connection timed out"));

    Network.Restore();
    // The failed attempt schedules a reconnect by itself, which opens the third connection.
    Pass(3s);
    ASSERT_TRUE(SeesEvents(3));
    EXPECT_THAT(Events, ElementsAre("closed", "failed+", "up-"));
    EXPECT_EQ(Network.Count("/ws"), 3);
}

TEST_F(SocketTest, DisconnectingDuringAnAttemptFailsIt) {
    Start();
    Client().Disconnect();
    auto attempt = Client().Connect();
    Client().Disconnect();
    EXPECT_FALSE(Await(std::move(attempt)));
    // The second Disconnect() reports "closed" although no connection was up, and the attempt's
    // failure is reported after it.
    EXPECT_THAT(Events, ElementsAre("closed", "closed", "failed+"));
}

TEST_F(SocketTest, ARefusedAttemptSaysWhyItFailed) {
    Start();
    Client().Disconnect();
    Network.Cut();
    EXPECT_FALSE(Await(Client().Connect()));
    EXPECT_TRUE(Logged("Connect(): failed: ConnectionRefusedError"));
    // The cause given by the socket must reach the log and not be replaced by a general remark
    // about a closed connection.
    EXPECT_FALSE(Logged("the connection was closed"));
}

TEST_F(SocketTest, WithoutASessionItRetriesAfterTheInterval) {
    Start();
    // Both entry points have to recover alike, so the same steps run once through the client and
    // once through the service.
    const std::function<Task<bool>()> ways[] = {[&] { return Client().Connect(); },
                                                [&] { return Get<Service>().ConnectAsync(); }};
    for (const auto& connect : ways) {
        Await(Get<Service>().Disconnect(true));
        Network.Cut();
        EXPECT_FALSE(Await(connect()));
        Network.Restore();
        // Nothing calls connect again. The failed first attempt must have set the 3-second delay
        // even though it came before any session.
        Pass(3s);
        EXPECT_TRUE(RunUntil([&] { return Client().IsConnected(); }));
    }
}

TEST_F(SocketTest, OnlyALongerStayInTheBackgroundDisconnects) {
    Start();
    auto& application = Get<ApplicationEvents>();
    // Listeners that came after the service still hear of each change before it acts.
    int changesHeard = 0;
    bool wasServiceFirst = false;
    QObject::connect(&application, &ApplicationEvents::FocusChanged, [&] {
        // When a change arrives here, the log may hold no more of the service's lines than the
        // number of changes heard before it. On the first change that number is zero, so a single
        // line would already prove that the service acted first. The flag stays set once raised.
        wasServiceFirst = wasServiceFirst || Logs.filter("HandleOnApplicationFocused").size() > changesHeard;
        ++changesHeard;
    });
    application.SetFocused(false);
    // The limit is 2000 ms. Coming back one millisecond earlier must cancel the pending
    // disconnect, which the following minute confirms.
    Pass(1999ms);
    application.SetFocused(true);
    Pass(1min);
    EXPECT_THAT(Events, IsEmpty());

    application.SetFocused(false);
    // The disconnect has to come on time even while the game's time is paused.
    Time.SetPaused(true);
    Pass(2000ms);
    EXPECT_THAT(Events, ElementsAre("closed"));
    // Long enough for the session to run out.
    Pass(2h);
    Time.SetPaused(false);
    // The return connects without any call from the test, and it needs a new login because the
    // session has run out.
    application.SetFocused(true);
    ASSERT_TRUE(SeesEvents(2));
    EXPECT_THAT(Events, ElementsAre("closed", "up+"));
    EXPECT_FALSE(wasServiceFirst);
}

TEST_F(SocketTest, AFailedForegroundProbeCountsAsABreak) {
    Start();
    auto first = Client().CheckConnection();
    // The second check starts while the first is still open. Both succeed on a single ping, so
    // they share one probe.
    EXPECT_TRUE(Await(Client().CheckConnection()) && Await(std::move(first)));
    EXPECT_EQ(Network.Frames.count(PingFrame), 1);

    Network.Freeze();
    // The probe gets no pong from the frozen server and is reported as "broke+", just like a lost
    // connection, after which the usual reconnect follows.
    Client().ReconnectFromBackground();
    Pass(2s);
    Network.Restore();
    ASSERT_TRUE(SeesEvents(2));
    EXPECT_THAT(Events, ElementsAre("broke+", "up+"));
}

TEST_F(SocketTest, AnUnansweredRequestFailsAtTheTimeOutOrWhenTheSocketCloses) {
    Start();
    Network.Freeze();
    // The first ending lets the request's ten seconds run out, and the second takes the connection
    // away from under it.
    const std::function<void()> endings[] = {[&] { Pass(10s); }, [&] { Network.DropConnections(); }};
    for (const auto& end : endings) {
        auto request = Client().UpdateStatusAsync("", {});
        end();
        EXPECT_THROW(Await(std::move(request)), NetworkException);
    }
    Network.Restore();
    // The drop left no connection, so a new one is needed to try the third ending, a disconnect
    // from this side.
    ASSERT_TRUE(Await(Client().Connect()));
    auto request = Client().UpdateStatusAsync("", {});
    Client().Disconnect();
    EXPECT_THROW(Await(std::move(request)), NetworkException);
}

TEST_F(SocketTest, ARequestThatLosesItsConnectionIsRepeatedOnANewOne) {
    Start();
    Network.DropConnections();
    // The request finds its connection gone. Try() has to bring up a new one and run the callable
    // again, so the callable may be invoked more than once.
    Await(Get<Service>().Try([&](std::stop_token) { return Get<Socket>().Request("ping", Json::object()); }));
    EXPECT_THAT(Events, ElementsAre("broke+", "up+"));

    Network.Cut();
    // Waiting for the third event, the break, makes sure that the next request starts with the
    // socket already down. With the network cut there is no way back up, and the caller gets
    // NoInternetException in place of the socket's own error.
    ASSERT_TRUE(SeesEvents(3));
    EXPECT_THROW(
        Await(Get<Service>().Try([](SocketClient& socket, std::stop_token) { return socket.JoinChat("u"); })),
        NoInternetException);
    EXPECT_TRUE(Logged("True because Wrong state to call GetSocket()"));
}

TEST_F(SocketTest, RequestsAreFramedAndMatchedWithTheirAnswers) {
    Start();
    // The frozen server cannot answer, so the replies injected below are the ones that count.
    Network.Freeze();
    std::stop_source withdrawn;
    withdrawn.request_stop();
    // The token is stopped before the call, so no frame is sent and no number is used up: the chat
    // request that follows gets the cid "1".
    auto never = Client().LeaveMatchAsync("never", withdrawn.get_token());
    auto chat = Client().JoinClanChat("clan");
    auto match = Client().JoinMatchAsync("m", {{"ticket", "t"}}, {});
    Client().SetOnlineStatus(OnlineSubstatus::Playing);
    // Match data carries no cid and expects no reply, so this completes even though the network is
    // frozen. Its two bytes, 1 and 2, travel as the Base64 text "AQI=".
    Await(Client().SendMatchStateAsync("m", 1, "\x01\x02", {}, {}));
    ASSERT_TRUE(RunUntil([&] { return Network.Frames.size() == 4; }));
    EXPECT_THAT(
        Network.Frames,
        ElementsAre(
            R"({"cid":"1","channel_join":{"target":"clan","type":3,"persistence":true,"hidden":false}})",
            R"({"cid":"2","match_join":{"match_id":"m","metadata":{"ticket":"t"}}})",
            R"({"cid":"3","status_update":{"status":"\b\u0002"}})",
            R"({"match_data_send":{"match_id":"m","op_code":"1","data":"AQI="}})"));

    // The replies come in reverse order and with the cid in different places, so they can be
    // matched by the cid alone. The error must fail the match request and leave the chat request
    // to its own answer.
    Network.Inject(R"({"cid":"2","error":{"code":4,"message":"Match not found"}})");
    Network.Inject(R"({"channel":{"id":"3.clan"},"cid":"1"})");
    EXPECT_EQ(Await(std::move(chat)), "3.clan");
    EXPECT_THAT([&] { Await(std::move(match)); },
                testing::ThrowsMessage<WebSocketException>("Match not found"));
    EXPECT_THAT([&] { Await(std::move(never)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("withdrawn")));
}

TEST_F(SocketTest, PartyMatchmakerAndEditingRequestsCarryTheirArguments) {
    Start();
    Network.Freeze();
    const auto expectRequest = [this](auto request, const std::string& name, const Json& members) {
        // The request was sent when the argument was evaluated, so its frame is awaited here and
        // then taken out of the list, which leaves the list empty for the next call. A failed
        // ASSERT leaves the lambda but not the test.
        ASSERT_TRUE(RunUntil([&] { return !Network.Frames.isEmpty(); })) << name;
        const Json frame = Json::parse(Network.Frames.takeFirst().toStdString());
        ASSERT_TRUE(frame.contains(name)) << frame;
        for (const auto& [key, value] : members.items()) {
            // A missing member reads as null, so it fails the comparison instead of throwing.
            // Members that are not listed go unchecked.
            EXPECT_EQ(frame.at(name).value(key, Json()), value) << name;
        }
        // A reply with nothing but the cid is enough to complete a request. Party data has no cid
        // and completes without one.
        if (frame.contains("cid")) {
            Network.Inject(ToText({{"cid", frame.at("cid")}}).toUtf8());
        }
        Await(std::move(request));
    };
    SocketClient& client = Client();
    const UserPresence ada{.UserId = "ada"};
    const Json party{{"party_id", "p"}};
    const Json member{{"party_id", "p"}, {"presence", ada}};
    const MatchmakerCriteria criteria{.Query = "*", .MinCount = 2, .MaxCount = 4, .CountMultiple = 2};

    expectRequest(client.CreatePartyAsync(true, 3, {}), "party_create", {{"open", true}, {"max_size", 3}});
    expectRequest(client.JoinPartyAsync("p", {}), "party_join", party);
    expectRequest(client.LeavePartyAsync("p", {}), "party_leave", party);
    expectRequest(client.ClosePartyAsync("p", {}), "party_close", party);
    expectRequest(client.ListPartyJoinRequestsAsync("p", {}), "party_join_request_list", party);
    expectRequest(client.AcceptPartyMemberAsync("p", ada, {}), "party_accept", member);
    expectRequest(client.PromotePartyMemberAsync("p", ada, {}), "party_promote", member);
    expectRequest(client.RemovePartyMemberAsync("p", ada, {}), "party_remove", member);
    // The number 7 is sent as a text and the data as Base64, as in the frames for match data.
    expectRequest(client.SendPartyDataAsync("p", 7, "e2e4", {}), "party_data_send",
                  {{"op_code", "7"}, {"data", "ZTJlNA=="}});
    expectRequest(client.AddMatchmakerAsync(criteria, {}), "matchmaker_add",
                  {{"query", "*"}, {"min_count", 2}, {"max_count", 4}, {"count_multiple", 2}});
    expectRequest(client.AddMatchmakerPartyAsync("p", criteria, {}), "party_matchmaker_add",
                  {{"party_id", "p"}, {"query", "*"}});
    expectRequest(client.RemoveMatchmakerAsync("t", {}), "matchmaker_remove", {{"ticket", "t"}});
    expectRequest(client.RemoveMatchmakerPartyAsync("p", "t", {}), "party_matchmaker_remove",
                  {{"party_id", "p"}, {"ticket", "t"}});
    // This overload passes on the member it is given, so a match can be joined by token or by ID.
    expectRequest(client.JoinMatchAsync(Json{{"token", "t"}}, {}), "match_join", {{"token", "t"}});
    expectRequest(client.JoinMatchAsync(Json{{"match_id", "m"}}, {}), "match_join", {{"match_id", "m"}});
    expectRequest(client.CreateMatchAsync("n", {}), "match_create", {{"name", "n"}});
    expectRequest(client.UpdateChatMessageAsync("c", "m", "hi", {}), "channel_message_update",
                  {{"channel_id", "c"}, {"message_id", "m"}, {"content", "hi"}});
    expectRequest(client.RemoveChatMessageAsync("c", "m", {}), "channel_message_remove",
                  {{"channel_id", "c"}, {"message_id", "m"}});
    expectRequest(client.RpcAsync("f", "{}", {}), "rpc", {{"id", "f"}, {"payload", "{}"}});
}

TEST_F(SocketTest, ListenersOutlastReconnectsAndBadFrames) {
    Start();
    QStringList heard;
    const auto& on = Client().On();
    // Serves as the context of the connections, which end when it is destroyed. Declared after the
    // list, it goes first, so no handler can run with a dangling reference to the list.
    QObject listener;
    QObject::connect(&on, &SocketRtsEvents::ReceivedMatchState, &listener,
                     [&](const auto& state) { heard << state.State; });
    QObject::connect(&on, &SocketRtsEvents::ReceivedNotification, &listener,
                     [&](const auto& note) { heard << note.Subject; });
    QObject::connect(&on, &SocketRtsEvents::ReceivedChannelMessage, &listener,
                     [&](const auto& message) { heard << message.Content; });
    QObject::connect(&on, &SocketRtsEvents::ReceivedStatusPresence, &listener,
                     [&](const auto& event) { heard << event.Leaves.at(0).UserId; });
    QObject::connect(&on, &SocketRtsEvents::ReceivedPartyClose, &listener, [&] { heard << "party"; });

    // With its quotes the frame has 300,002 bytes and ends the connection, whereas the 100,000
    // brackets further down are merely ignored. The listeners are not connected again after the
    // reconnect and must still hear everything.
    Network.Inject('"' + QByteArray(300'000, 'x') + '"');
    ASSERT_TRUE(SeesEvents(1));
    ASSERT_TRUE(Await(Client().Connect()));
    // The frames up to the empty notifications array are broken, of the wrong type, or carry an
    // unknown cid. They must neither reach a listener nor close the socket. The rest are well
    // formed, and the frame with two notifications counts as two events.
    for (const QByteArray& frame : QByteArrayList{
             R"({"match_data":{"match_id")", "[]", "7", "{}", QByteArray(100'000, '['),
             R"({"cid":[],"pong":null})", R"({"cid":"99","error":3})", R"({"match_data":{"op_code":{}}})",
             R"({"notifications":[]})", R"({"match_data":{"match_id":"m","data":"ZTJlNA=="}})",
             R"({"notifications":{"notifications":[{"subject":"a"},{"subject":"b"}]}})",
             R"({"channel_message":{"content":"hi"}})",
             R"({"status_presence_event":{"leaves":[{"user_id":"u"}]}})", R"({"party_close":{}})"}) {
        Network.Inject(frame);
    }
    // All injected frames have been handled once this returns, so the list can be compared without
    // further waiting.
    RoundTrip();
    EXPECT_THAT(heard, ElementsAre("e2e4", "a", "b", "hi", "u", "party"));
    EXPECT_THAT(Events, ElementsAre("broke+", "up+"));
}

TEST_F(SocketTest, AListenerThatThrowsDoesNotStopTheSocket) {
    Start();
    // The exception must be caught and logged where the signal is emitted. Otherwise the service
    // would not learn of the break, and the reconnect three seconds later would not come.
    QObject::connect(&Client(), &SocketClient::OnDisconnectedUnexpectedly,
                     [] { throw std::runtime_error("oops"); });
    Network.DropConnections();
    ASSERT_TRUE(SeesEvents(1));
    EXPECT_TRUE(Logged("Exception thrown during handling OnDisconnectedUnexpectedly(): oops"));
    Pass(3s);
    EXPECT_TRUE(SeesEvents(2));
}

TEST_F(SocketTest, AListenerThatDisconnectsOnConnectingLeavesTheSocketAsADisconnectDoes) {
    Start();
    auto& socket = Get<Socket>();
    socket.Disconnect();
    bool disconnects = true;
    QObject::connect(&socket, &Socket::OnConnected, [&] {
        // The exchange makes the listener disconnect on the first connection alone, so the second
        // Connect() can stay up.
        if (std::exchange(disconnects, false)) {
            socket.Disconnect();
        }
    });
    // The attempt itself succeeded, so this is true even though the listener has closed the socket
    // by then. The second call must open a new connection and not take the old one for still up.
    ASSERT_TRUE(Await(socket.Connect()));
    ASSERT_TRUE(Await(socket.Connect()));
    EXPECT_THAT(Events, ElementsAre("closed", "up-", "closed", "up-"));
}

TEST_F(SocketTest, TheGameCanEndInTheMiddleOfEverything) {
    Start();
    Client().Ping(true);
    Network.Freeze();
    // One interval has passed, so the keep-alive has just sent a ping and is waiting for its pong
    // when the game ends.
    Pass(1s);
    auto& service = Get<Service>();
    std::vector<Task<>> running;
    // WhenAll() turns the check's result into a plain Task<>, which lets it share the list with
    // the others.
    running.push_back(WhenAll(Client().CheckConnection()));
    running.push_back(
        service.Try([](SocketClient& socket, std::stop_token) { return socket.LeaveChat("c"); }));
    running.push_back(service.Try([](RtsClient& rts, std::stop_token) { return rts.JoinTournament("t"); }));
    running.push_back(
        service.Try([](ApiClient& api, std::stop_token) { return api.DeleteTicketAsync("t", {}); }));
    // Everything above is still unfinished here. The service reference belongs to the game that
    // ends, so it is not used from this point on.
    Restart();
    // Gives any timer left over from the ended game the chance to fire before the results are
    // read. Each task must then end with a cancellation, not hang or report a network error.
    Pass(1min);
    for (auto& task : running) {
        EXPECT_THROW(Await(std::move(task)), OperationCanceledException);
    }
}

} // namespace
} // namespace Chess::Online
