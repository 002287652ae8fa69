/*
 * Sends the same lookup to the test's own server while it is stopped and again once restarted,
 * telling a lost connection from an answer that carries an error.
 */
#include "journey_support/journey.h"
#include "online/service/service.h"

namespace Chess::Testing {
namespace {

using namespace Online;

using OnlineServiceJourney = Journey;

TEST_F(OnlineServiceJourney, RequestsReachTheGamesOwnBackendAndOutlastItsRestart) {
    Start();
    const auto lookUpCode = [this] {
        Await(Get<Service>().Try([](ApiClient& api, std::stop_token token) {
            return api.GetTransferSignInToken("unknown", token);
        }));
    };
    Server().Stop();
    EXPECT_THROW(lookUpCode(), NoInternetException);

    Server().Start();
    // Not-found is an answer, so the request got through without restarting the game.
    EXPECT_THAT(lookUpCode, testing::Throws<OnlineOperationException>(testing::Truly(
                                [](const auto& error) { return ApiErrorType::IsNotFound(error.Inner()); })));
}

} // namespace
} // namespace Chess::Testing
