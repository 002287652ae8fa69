// Plays many matches at once on one backend over loopback, and times each move from its mover to the
// opponent.

#include "backend_support/test_match_player.h"
#include "online/protocol/socket_records.h"
#include "runtime/random.h"

#include <QCoreApplication>
#include <QNetworkProxy>

#include <list>

namespace {

using namespace Chess;
using namespace Chess::Testing;
using MachineClock = std::chrono::steady_clock;
using Wire::Rts;

constexpr int MatchCount = 200;
constexpr Duration PlayTime = 10s;
/// Several times the pace of bullet chess.
constexpr int MeanThinkingMs = 300;
// How long the moves already sent may take to arrive once play has stopped.
constexpr Duration DrainLimit = 5s;

// Shared by all clients. `Started` counts players, so a match adds two to it.
struct Tally {
    int Started = 0;
    int Sent = 0;
    int Refused = 0;
    std::vector<double> LatenciesMs;
    bool IsPlaying = false;
};

/// Makes random legal moves, and never waits for the backend.
class Client {
public:
    // The player is read only during construction and may go away afterwards. The tally and the
    // random source are kept by reference and must outlive the client.
    Client(TestBackend& backend, const TestMatchPlayer& player, Tally& tally, Random& random)
        : _matchId(player.Ticket.GameId), _tally(tally), _random(random) {
        // Nothing can be sent before the socket is connected. The client joins the match first and
        // then confirms that it is ready.
        QObject::connect(&_socket, &QWebSocket::connected, [this] {
            Send("match_join", Online::MatchJoinRequest{_matchId});
            Ask([](Rts::Request& request) { request.mutable_rts_game_confirm_readiness(); });
        });
        QObject::connect(&_socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { Receive(text); });
        QUrl url = backend.Url().resolved("/ws?token=" + player.Player.SessionToken);
        url.setScheme("ws");
        // A proxy set up on the machine would otherwise stand between the client and the loopback
        // address, and count in the times.
        _socket.setProxy(QNetworkProxy::NoProxy);
        _socket.open(url);
    }

    // Must be set before the event loop delivers a move, because `Handle` reads the opponent's
    // sending time through it.
    Client* Opponent = nullptr;

    // Called when play starts and again whenever moves are offered. A move picked before the start
    // waits in `_move` until the first of these calls.
    void Think() {
        if (_tally.IsPlaying && !_move.empty()) {
            // Delays spread evenly from 0 to 600 ms average about 300. With the socket as context,
            // the timer can't fire into a destroyed client.
            QTimer::singleShot(_random.Range(0, 2 * MeanThinkingMs), &_socket, [this] { Play(); });
        }
    }

private:
    void Play() {
        // Play may have ended while the timer ran; a move sent now would blur the count that the
        // drain waits for.
        if (_tally.IsPlaying) {
            ++_tally.Sent;
            _sentAt = MachineClock::now();
            Ask([this](Rts::Request& request) {
                // Emptying `_move` keeps the same move from being sent twice.
                request.mutable_make_move()->set_move_code(std::exchange(_move, {}));
            });
        }
    }

    void Receive(const QString& text) {
        const Json frame = Json::parse(text.toStdString());
        if (!frame.contains("match_data")) {
            return;
        }
        const auto data = frame["match_data"].get<Online::MatchState>();
        Rts::Actions batch;
        // Anything but a readable batch of actions counts as a refusal.
        if (data.OpCode != Rts::OPCODE_ACTIONS || !batch.ParseFromString(data.State.toStdString())) {
            ++_tally.Refused;
            return;
        }
        for (const Rts::Action& action : batch.actions()) {
            Handle(action);
        }
    }

    void Handle(const Rts::Action& action) {
        if (action.has_activate_game()) {
            ++_tally.Started;
        } else if (action.has_move()) {
            // Both players live in this process, so the two readings come from the same clock. One
            // sending time per client is enough, as the turns alternate.
            _tally.LatenciesMs.push_back(
                std::chrono::duration<double, std::milli>(MachineClock::now() - Opponent->_sentAt).count());
        } else if (const auto& moves = action.set_available_moves().available_moves(); !moves.empty()) {
            const auto& move = _random.Pick(moves);
            // A step with a split marks a promotion, and the code then needs the piece added:
            // always a queen here.
            const bool promotes =
                std::ranges::any_of(move.steps(), [](const auto& step) { return step.has_split(); });
            _move = move.code() + (promotes ? "Q" : "");
            Think();
        }
    }

    void Ask(const std::function<void(Rts::Request&)>& fill) {
        Rts::Request request;
        fill(request);
        Send("match_data_send", Online::MatchState{_matchId, Rts::OPCODE_REQUESTS,
                                                   QByteArray::fromStdString(request.SerializeAsString())});
    }

    void Send(const char* name, const Json& body) { _socket.sendTextMessage(ToText({{name, body}})); }

    const QString _matchId;
    Tally& _tally;
    Random& _random;
    std::string _move;
    MachineClock::time_point _sentAt;
    // Declared last and so destroyed first, while the members that its handlers use still exist.
    QWebSocket _socket;
};

void RunFor(Duration duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

/// False if a move was lost or refused.
bool Report(Tally tally) {
    std::vector<double>& latencies = tally.LatenciesMs;
    std::ranges::sort(latencies);
    const auto percentile = [&](int share) {
        // Takes the lower neighbour in the sorted list: of 1000 latencies, the median is at index
        // 999 * 50 / 100 = 499 and the 99th percentile at 989. The check for an empty list comes
        // first because its size minus one would wrap around.
        return latencies.empty() ? 0 : latencies[(latencies.size() - 1) * share / 100];
    };
    const auto lost = tally.Sent - std::ssize(latencies);
    fmt::print("{} matches at once: {} moves in {} s, {} lost, {} refused\n", tally.Started / 2, tally.Sent,
               ToSeconds(PlayTime), lost, tally.Refused);
    fmt::print("mover to opponent: median {:.2f} ms, 99th percentile {:.2f} ms, worst {:.2f} ms\n",
               percentile(50), percentile(99), percentile(100));
    return lost == 0 && tally.Refused == 0;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    TestBackend backend;
    Tally tally;
    Random random(1);
    // A list never moves its elements, which the `Opponent` pointers and the handlers that
    // captured `this` rely on.
    std::list<Client> clients;
    for (int match = 0; match < MatchCount; ++match) {
        TestMatchPlayer first(backend);
        TestMatchPlayer second(backend);
        first.Search();
        second.Search();
        first.ReadTicket();
        Client& one = clients.emplace_back(backend, first, tally, random);
        Client& other = clients.emplace_back(backend, second, tally, random);
        one.Opponent = &other;
        other.Opponent = &one;
    }
    // The timed spell begins only when both players of all 200 matches have been started, 400 in
    // all.
    if (!RunUntil([&] { return tally.Started == 2 * MatchCount; })) {
        fmt::print("Only {} players got into their matches\n", tally.Started);
        return EXIT_FAILURE;
    }

    // Has to come before `Think`, which does nothing while this is false.
    tally.IsPlaying = true;
    std::ranges::for_each(clients, &Client::Think);
    RunFor(PlayTime);
    // Pending timers now send nothing, so `Sent` stands still while the last moves arrive.
    tally.IsPlaying = false;
    // Running out of time needs no handling here: `Report` counts the missing moves as lost.
    std::ignore = RunUntil([&] { return std::ssize(tally.LatenciesMs) == tally.Sent; }, DrainLimit);
    return Report(tally) ? EXIT_SUCCESS : EXIT_FAILURE;
}
