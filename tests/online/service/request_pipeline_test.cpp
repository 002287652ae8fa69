#include "online/client/socket/socket_state.h"
#include "online_support/online_test.h"

namespace Chess::Online {
namespace {

using namespace Testing;

class RequestPipelineTest : public OnlineTest {
protected:
    /// A request for the rooms that counts its attempts.
    Task<std::vector<OnlineRoom>> TryRooms(std::stop_token token = {}, TryOptions options = {}) {
        const auto caller = [this](ApiClient& api, std::stop_token attempt) {
            ++Attempts;
            return api.GetRoomsAsync(attempt);
        };
        return Get<Service>().Try(caller, token, options);
    }

    template <class T>
    static std::exception_ptr FailureOf(Task<T> request) {
        try {
            Await(std::move(request));
            return nullptr;
        } catch (const std::exception&) {
            return std::current_exception();
        }
    }

    /// For each error: a caller that always raises it is called that often, and the request ends so.
    template <class Outcome>
    void ExpectOutcome(int attempts, auto... errors) {
        for (const auto& error : {std::make_exception_ptr(errors)...}) {
            SCOPED_TRACE(DescribeFully(error).toStdString());
            Attempts = 0;
            const auto fail = [&](std::stop_token) -> int {
                ++Attempts;
                std::rethrow_exception(error);
            };
            EXPECT_THROW(Await(Get<Service>().Try(fail)), Outcome);
            EXPECT_EQ(Attempts, attempts);
        }
    }

    int Attempts = 0;
};

TEST_F(RequestPipelineTest, WithTheBackendDownARequestEndsInNoInternetAfterFourAttempts) {
    GoOnline(*this);
    Network.Cut();
    EXPECT_THROW(Await(TryRooms()), NoInternetException);
    EXPECT_EQ(Attempts, 4);

    const auto getUser = [this](RtsClient& rts, std::stop_token token) {
        ++Attempts;
        return rts.GetUser(token);
    };
    EXPECT_THROW(Await(Get<Service>().Try(getUser)), NoInternetException);
    EXPECT_EQ(Attempts, 8);
}

TEST_F(RequestPipelineTest, AProblemEndsTheRequestAtOnce) {
    GoOnline(*this);
    const auto failure = FailureOf(Get<Service>().Try([](ApiClient& api, std::stop_token token) {
        return api.GetUserAsync("nobody", false, false, token);
    }));

    EXPECT_TRUE(ErrorAs<OnlineOperationException>(failure));
    EXPECT_FALSE(ApiErrorType::IsNotFound(failure));
    EXPECT_TRUE(ApiErrorType::IsNotFound(CauseOf(failure)));
    EXPECT_EQ(Network.Count("/users/nobody"), 1);
}

TEST_F(RequestPipelineTest, AnOutdatedGameSendsNothing) {
    GoOnline(*this);
    SetRemote("online_min_api_client_version", "99.0.0");
    EXPECT_TRUE(ApiErrorType::IsUnsupportedClientVersion(CauseOf(FailureOf(TryRooms()))));
    EXPECT_EQ(Network.Count("/rooms"), 0);
}

TEST_F(RequestPipelineTest, TheAttemptTimesOutBeforeItsHttpRequestAndIsRepeated) {
    GoOnline(*this);
    Network.Freeze();
    auto rooms = TryRooms();
    Pass(29'999ms);
    EXPECT_EQ(Attempts, 3);
    Network.Restore();
    EXPECT_FALSE(Await(std::move(rooms)).empty());

    Network.Freeze();
    auto patient = TryRooms({}, {.TimeoutMs = 10'001});
    Pass(10s);
    const auto timeout = ErrorAs<ApiException>(CauseOf(FailureOf(std::move(patient))));
    EXPECT_EQ(timeout.value().Error.Title, "Request failed with status=TimedOut");
    EXPECT_EQ(Attempts, 4);
}

TEST_F(RequestPipelineTest, OnlyNetworkFailuresAreRepeated) {
    SetRemote("online_request_retries", 5);
    StartOnline(*this);
    ExpectOutcome<NoInternetException>(6, NetworkException("reset"), WrongStateException("GetSocket"),
                                       FirebaseIdTokenNotFoundException(), IdentityException("offline", 19),
                                       WebSocketException("match not found"),
                                       ApiException({.Details = "Error: NameResolutionFailure"}));
    ExpectOutcome<OnlineOperationException>(
        1, IdentityException("refused", 18), WebSocketException("Match not found"),
        WebSocketException("Invalid match ID"), WebSocketException("Invalid channel target"),
        ApiException(ApiError{503}), ApiResponseException(500, {}), std::logic_error("bug"));
    ExpectOutcome<NoInternetException>(1, NoInternetException());
    ExpectOutcome<OperationCanceledException>(1, OperationCanceledException());
}

TEST_F(RequestPipelineTest, ARequestWaitsForTheStartAndNeverCallsBackAfterItsOwnerHasGone) {
    std::stop_source owner;
    auto abandoned = TryRooms(owner.get_token());
    auto waiting =
        Get<Service>().Try([](SocketClient&, RtsClient&, ApiClient&, std::stop_token) { return 7; });
    owner.request_stop();
    EXPECT_FALSE(waiting.isReady());
    GoOnline(*this);
    EXPECT_EQ(Await(std::move(waiting)), 7);
    EXPECT_THROW(Await(std::move(abandoned)), OperationCanceledException);
    EXPECT_EQ(Attempts, 0);

    owner = {};
    const Completion<> uncancellable;
    const auto ignoreToken = [&](std::stop_token) {
        ++Attempts;
        return uncancellable.Wait();
    };
    auto inFlight = TryRooms(owner.get_token());
    auto failing = Get<Service>().Try(ignoreToken, owner.get_token());
    owner.request_stop();
    uncancellable.TrySetException(std::make_exception_ptr(NetworkException("reset")));
    EXPECT_THROW(Await(std::move(inFlight)), OperationCanceledException);
    EXPECT_THROW(Await(std::move(failing)), OperationCanceledException);
    EXPECT_EQ(Attempts, 2);
}

TEST_F(RequestPipelineTest, ARequestCanWaitForTheSocket) {
    GoOnline(*this);
    Await(Get<Service>().Disconnect(false));
    Network.Freeze();
    auto tooLate = TryRooms({}, {.WaitUntilConnectedMs = 3000});
    auto inTime = TryRooms({}, {.WaitUntilConnectedMs = 4000});
    Pass(3s);
    EXPECT_THROW(Await(std::move(tooLate)), NoInternetException);
    EXPECT_EQ(Attempts, 0);

    Network.Restore();
    EXPECT_FALSE(Await(std::move(inTime)).empty());
    EXPECT_TRUE(Get<Service>().IsConnected());
}

} // namespace
} // namespace Chess::Online
