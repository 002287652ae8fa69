#include "account/wallet/wallet.h"
#include "backend/backend_thread.h"
#include "journey_support/journey.h"
#include "platform/application_events.h"

#include <QRegularExpression>

#include <cstdio>
#include <deque>
#include <random>

namespace Chess::Testing {
namespace {

using Accounts::Amount;
using Accounts::BalanceChange;

/// How many actions, and the seed of their choice: CHESS_MONKEY_ACTIONS=100000 CHESS_MONKEY_SEED=7.
#if defined(__has_feature) && __has_feature(address_sanitizer)
constexpr int DefaultActions = 60; // each action takes a few seconds under the sanitizers
#else
constexpr int DefaultActions = 200;
#endif
constexpr int DefaultSeed = 1;
/// After so many actions, the monkey makes sure that it can still find its way out of the game.
constexpr int ActionsBetweenEscapes = 100;
constexpr int MostBacksOfAnEscape = 40;
constexpr qsizetype RememberedActions = 25;
/// A screen where nothing can be tapped must come to an end within this much of the game's time.
constexpr Duration LongestStandstill = 10min;

int FromEnvironment(const char* name, int fallback) {
    bool isNumber = false;
    const int value = qEnvironmentVariableIntValue(name, &isNumber);
    return isNumber ? value : fallback;
}

/// Buttons that lead out of a screen or answer a question so that it closes.
const QRegularExpression
    WayOut("^(back|close|exit|leave|quit|yes|accept|confirm|continue|ok|claim|skip|later|"
           "no_?thanks|surrender|resign|refuse|cancel)",
           QRegularExpression::CaseInsensitiveOption);

/// The whole game, played at random: taps, drags and swipes on whatever is in view, the back key, time
/// that jumps, the game sent to the background and the network cut. After every action no warning may
/// have appeared and the wallet must hold exactly what its changes add up to.
struct MonkeyJourney : Journey {
    MonkeyJourney() : _random(FromEnvironment("CHESS_MONKEY_SEED", DefaultSeed)) {
        ConsentsToAds = true;
        // Let the timed events, the blitz tournament and the rate question come as they would.
        Remote.erase("live_ops_events_v2");
        Remote.erase("live_ops_events_v3");
        Remote.erase("tournament_data");
        Remote.erase("rate_app_first_time_interval");
    }

    void StartFollowingTheWallet() {
        auto& wallet = Get<Accounts::Wallet>();
        _expectedBalance = wallet.Balance();
        QObject::connect(&wallet, &Accounts::Wallet::OnBalanceChanged, [this](const BalanceChange& change) {
            EXPECT_EQ(change.OldBalance, _expectedBalance) << History();
            _expectedBalance = {_expectedBalance.Gold + change.Change.Gold,
                                _expectedBalance.Energy + change.Change.Energy};
            EXPECT_EQ(change.NewBalance, _expectedBalance) << History();
        });
        QObject::connect(&wallet, &Accounts::Wallet::OnBalanceReplaced,
                         [this, &wallet] { _expectedBalance = wallet.Balance(); });
    }

    /// Starts the game, sits through the ad that may open it, and waits for the home screen.
    void Open() {
        Launch();
        // Much of what the monkey reaches for is covered for good, and it waits for it in vain.
        SetWaitStridesGrow(true);
        WaitUntil([this] { return IsShown("HomeView") || IsShown("fullScreenAd"); },
                  "the home screen or an ad");
        if (IsShown("fullScreenAd")) {
            WatchAd();
        }
        Wait("HomeView");
        StartFollowingTheWallet();
        _standstill = {};
        _isServerDown = false;
    }

    void Reopen() {
        Stop();
        Time.Advance(Pick(0, 3) == 0 ? Duration(std::chrono::minutes(Pick(1, 30 * 60))) : Duration{});
        Open();
    }

    int Pick(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(_random); }
    template <class T>
    const T& PickOf(const QList<T>& list) {
        return list[Pick(0, int(list.size()) - 1)];
    }

    /// The names of what is in view, and of what of it can be tapped.
    std::pair<QStringList, QStringList> InView() {
        QStringList shown;
        QStringList tappable;
        for (const QString& line : List()) {
            const QString name = line.section(' ', 0, 0);
            shown << name;
            if (line.contains(" [tap]")) {
                tappable << name;
            }
        }
        return {shown, tappable};
    }

    /// Each action is also written out at once, so that a crash shows what led to it.
    void Remember(const QString& action) {
        _history.push_back(QString::number(_done) + ": " + action);
        std::fprintf(stderr, "monkey %s\n", qUtf8Printable(_history.back()));
        if (_history.size() > RememberedActions) {
            _history.pop_front();
        }
    }

    std::string History() const {
        QString text = "seed " + qEnvironmentVariable("CHESS_MONKEY_SEED", QString::number(DefaultSeed)) +
                       ", the last actions:\n";
        for (const QString& line : _history) {
            text += "  " + line + '\n';
        }
        return text.toStdString();
    }

    /// One random action. What vanishes between looking and touching is no fault of the game's.
    void Act() {
        const auto [shown, tappable] = InView();
        const QStringList squares = shown.filter(QRegularExpression("^square_"));
        const int roll = Pick(0, 99);
        if (!tappable.isEmpty()) {
            _standstill = {};
        }
        try {
            if (tappable.isEmpty() || roll < 4) {
                const Duration wait = std::chrono::seconds(Pick(1, roll < 2 ? 3600 : 20));
                Remember(QString("advance %1 ms").arg(wait.count()));
                Advance(wait);
                if (InView().second.isEmpty()) {
                    _standstill += wait;
                    ASSERT_LT(_standstill, LongestStandstill) << "Nothing can be tapped on:\n"
                                                              << List().join('\n').toStdString() << History();
                }
            } else if (roll < 10) {
                Remember("back");
                Back();
            } else if (roll < 22 && squares.size() >= 2) {
                const QString from = PickOf(squares);
                const QString to = PickOf(squares);
                Remember("drag " + from + " " + to);
                Drag(from, to);
            } else if (roll < 26) {
                // From one button to another, so that lists scroll and the finger stays in the window.
                const QString from = PickOf(tappable);
                const QString to = PickOf(tappable);
                Remember("swipe " + from + " " + to);
                Press(from);
                MoveTo(to);
                Release();
            } else if (roll < 28) {
                Remember("background");
                auto& events = Get<ApplicationEvents>();
                events.SetFocused(false);
                events.SetPaused(true);
                Advance(std::chrono::seconds(Pick(1, 120)));
                events.SetPaused(false);
                events.SetFocused(true);
            } else if (roll < 30) {
                Remember(_isServerDown ? "network back" : "network cut");
                _isServerDown ? Server().Start() : Server().Stop();
                _isServerDown = !_isServerDown;
            } else if (roll < 31) {
                Remember("type");
                Type(QString("Monkey %1\n").arg(Pick(0, 999)));
            } else {
                const QString item = PickOf(tappable);
                Remember("tap " + item);
                Tap(item);
            }
            Advance(Duration(Pick(0, 1500)));
        } catch (const Driving::DriverError&) {
        }
        ++_done;
    }

    /// Backs out, answering whatever asks, until the game has quit; then starts it again.
    void Escape() {
        Remember("escape");
        if (_isServerDown) {
            Server().Start();
            _isServerDown = false;
        }
        for (int attempt = 0; attempt < MostBacksOfAnEscape && !HasQuit(); ++attempt) {
            try {
                const QStringList ways = InView().second.filter(WayOut);
                // Mostly a way out when there is one, at random: alternating with the back key could open and
                // close the same question for ever.
                if (!ways.isEmpty() && Pick(0, 2) > 0) {
                    const QString way = PickOf(ways);
                    Remember("escape by " + way);
                    Tap(way);
                } else {
                    Remember("escape by back");
                    Back();
                }
                Advance(2s);
            } catch (const Driving::DriverError&) {
            }
        }
        ASSERT_TRUE(HasQuit()) << "No way out of:\n" << List().join('\n').toStdString() << History();
        Reopen();
    }

    void CheckNothingWentWrong() {
        const QStringList problems = TakeProblems();
        ASSERT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString() << '\n' << History();
        EXPECT_EQ(Get<Accounts::Wallet>().Balance(), _expectedBalance) << History();
    }

    std::mt19937 _random;
    std::deque<QString> _history;
    Amount _expectedBalance;
    Duration _standstill{};
    bool _isServerDown = false;
    int _done = 0;
};

TEST_F(MonkeyJourney, PlaysAtRandomWithoutBreakingAnything) {
    const int actions = FromEnvironment("CHESS_MONKEY_ACTIONS", DefaultActions);
    Open();
    while (_done < actions && !HasFailure()) {
        Act();
        if (HasQuit()) {
            Reopen();
        } else if (_done % ActionsBetweenEscapes == 0) {
            Escape();
        }
        CheckNothingWentWrong();
    }
    Escape();
}

} // namespace
} // namespace Chess::Testing
