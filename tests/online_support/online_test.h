#pragma once

#include "backend_support/test_backend.h"
#include "fixture/game_test.h"
#include "online/service/service.h"
#include "online_support/relay.h"
#include "online_support/test_account.h"

namespace Chess::Testing {

/// Declares the online layer on a phone, with its identity and both its servers at that address.
/// Call it before anything is made. Remote configuration, push and links stay the phone's fakes.
void UseServer(TestPhone& phone, const QUrl& server);

/// The game's start-up steps for the online layer. Set remote values first, and repeat it after a restart.
void StartOnline(TestPhone& phone);

/// Starts the layer and signs in with a `TestAccount`, registering at the first time, up to an open socket.
/// A test of the real account calls `StartOnline` instead.
void GoOnline(TestPhone& phone, const QString& name = "Tester", const QString& countryCode = "PL");

/// Another player's phone.
struct OnlinePhone : TestPhone {
    explicit OnlinePhone(const QUrl& server) : Network(server) { UseServer(*this, Network.Url()); }

    Relay Network;
};

/// The fixture for anything that talks to the servers: a phone whose `Network` leads to the real backend.
///
///     TEST_F(FriendsTest, ARequestArrives) {
///         GoOnline(*this);
///         OnlinePhone& bob = AddPhone();
///         GoOnline(bob, "Bob");
///         ...
///         ASSERT_TRUE(RunUntil([&] { return friends.Requests().size() == 1; }));
///     }
///
/// Sockets work in machine time, while all clocks stand still: wait for an answer with `Await` or `RunUntil`,
/// and for a time-out or an interval with `Pass` or `PassUntil`.
class OnlineTest : public GameTest {
protected:
    OnlineTest() { UseServer(*this, Network.Url()); }

    /// A phone with a network of its own, not yet started.
    OnlinePhone& AddPhone();

    /// Skips the clocks of the backend and of all phones ahead.
    void Pass(Duration duration);
    /// Lets time pass in steps, leaving the sockets a moment after each, until the condition holds.
    /// False if it doesn't within the limit. A busy machine may take more steps, so assert no exact time.
    [[nodiscard]] bool PassUntil(const std::function<bool()>& condition, Duration limit = 5min,
                                 Duration step = 100ms);

    /// `Await`, while time passes.
    template <class T>
    T AwaitPassing(Task<T> task, Duration step = 100ms) {
        if (!PassUntil([&] { return task.isReady(); }, 5min, step)) {
            throw std::logic_error("The awaited task never finished");
        }
        return Await(std::move(task));
    }

    /// Awaits a call, and gives the line of the last request that it sent.
    template <class T>
    QString RequestOf(Task<T> call) {
        Await(std::move(call));
        return Network.Requests.back().Line();
    }

    TestBackend Server;
    Relay Network{Server.Url()};

private:
    std::list<OnlinePhone> _otherPhones;
};

} // namespace Chess::Testing
