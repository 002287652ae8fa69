#include "account/wallet/wallet.h"
#include "backend/backend_thread.h"
#include "journey_support/journey.h"
#include "platform/application_events.h"

#include <QRegularExpression>
#include <QSaveFile>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <random>
#include <sstream>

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

/// Where a run stands at a quit, so that it can go on from there in another process.
struct MonkeyProgress {
    int Seed = 0;
    int Done = 0;
    /// The generator's state, as it writes itself out.
    std::string Random;
    Duration Real{};
    Duration Game{};
    UtcTime Utc;
    bool IsServerDown = false;
};

/// The progress and the game's data folder, which holds the backend's too, kept in a folder of its own:
/// CHESS_MONKEY_STATE=/abs/dir. A copy of the data goes beside the last one, and then the progress, written
/// aside and renamed, names it; so a run stopped at any moment goes on from the last quit it saved.
class MonkeyState {
public:
    explicit MonkeyState(const QString& folder) : _folder(folder.toStdString()) {}

    void Save(const MonkeyProgress& progress, const QString& data) const {
        if (_folder.empty()) {
            return;
        }
        const std::string name = "data-" + std::to_string(progress.Done);
        const std::filesystem::path copy = _folder / name;
        std::filesystem::create_directories(_folder);
        std::filesystem::remove_all(copy);
        std::filesystem::copy(data.toStdString(), copy, std::filesystem::copy_options::recursive);
        const Json json = {{"seed", progress.Seed},
                           {"done", progress.Done},
                           {"random", progress.Random},
                           {"real_ms", progress.Real.count()},
                           {"game_ms", progress.Game.count()},
                           {"utc_ms", progress.Utc.time_since_epoch().count()},
                           {"server_down", progress.IsServerDown},
                           {"data", name}};
        QSaveFile file(QString::fromStdString((_folder / ProgressFile).string()));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(json.dump(2))) < 0 ||
            !file.commit()) {
            throw std::runtime_error("Cannot save the monkey's progress in " + _folder.string());
        }
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
            if (entry.is_directory() && entry.path().filename() != name) {
                std::filesystem::remove_all(entry.path());
            }
        }
    }

    /// Puts the saved data in place, or finds none.
    std::optional<MonkeyProgress> Restore(const QString& data) const {
        QFile file(QString::fromStdString((_folder / ProgressFile).string()));
        if (_folder.empty() || !file.open(QIODevice::ReadOnly)) {
            return {};
        }
        const std::optional<Json> json = TryParseJson(file.readAll());
        if (!json) {
            throw std::runtime_error("The monkey's progress in " + _folder.string() + " is damaged");
        }
        std::filesystem::remove_all(data.toStdString());
        std::filesystem::copy(_folder / json->at("data").get<std::string>(), data.toStdString(),
                              std::filesystem::copy_options::recursive);
        return MonkeyProgress{.Seed = json->at("seed"),
                              .Done = json->at("done"),
                              .Random = json->at("random"),
                              .Real = Duration(json->at("real_ms").get<Duration::rep>()),
                              .Game = Duration(json->at("game_ms").get<Duration::rep>()),
                              .Utc = UtcTime(Duration(json->at("utc_ms").get<Duration::rep>())),
                              .IsServerDown = json->at("server_down")};
    }

private:
    static constexpr const char* ProgressFile = "progress.json";
    std::filesystem::path _folder;
};

/// Buttons that lead out of a screen or answer a question so that it closes.
const QRegularExpression
    WayOut("^(back|close|exit|leave|quit|yes|accept|confirm|continue|ok|claim|skip|later|"
           "no_?thanks|surrender|resign|refuse|cancel)",
           QRegularExpression::CaseInsensitiveOption);
/// The menu of a game, which holds the online game's and the puzzle's way out and, while open, covers the
/// back button of the game against the engine. Those screens take no back key.
const QString GameMenu = "hamburgerButton";

/// The whole game, played at random: taps, drags and swipes on whatever is in view, the back key, time
/// that jumps, the game sent to the background and the network cut. After every action no warning may
/// have appeared and the wallet must hold exactly what its changes add up to.
struct MonkeyJourney : Journey {
    MonkeyJourney() : _seed(FromEnvironment("CHESS_MONKEY_SEED", DefaultSeed)), _random(_seed) {
        ConsentsToAds = true;
        // The game's smallest window, the same shape as the usual one: a third of the pixels to draw.
        SetWindowSize({270, 480});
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
        if (!_isFinishing) {
            _saved.Save(Progress(), LaunchOptions.DataDirectory);
        }
        StartAgain();
    }

    MonkeyProgress Progress() const {
        std::ostringstream random;
        random << _random;
        return {.Seed = _seed,
                .Done = _done,
                .Random = random.str(),
                .Real = Time.Now(TimeBase::Real),
                .Game = Time.Now(TimeBase::Game),
                .Utc = Time.UtcNow(),
                .IsServerDown = _isServerDown};
    }

    /// Takes up a saved run, with the game closed, as it was at its quit.
    bool Restore() {
        const std::optional<MonkeyProgress> saved = _saved.Restore(LaunchOptions.DataDirectory);
        if (!saved) {
            return false;
        }
        _seed = saved->Seed;
        _done = saved->Done;
        std::istringstream(saved->Random) >> _random;
        // The game's time lags its real time by as long as it stood in the background.
        Time.SetPaused(true);
        Time.Advance(
            std::max(Duration{}, saved->Real - saved->Game - (Time.Now(TimeBase::Real) - Time.Now())));
        Time.SetPaused(false);
        Time.Advance(std::max(Duration{}, saved->Real - Time.Now(TimeBase::Real)));
        Time.SetUtcNow(saved->Utc);
        _isServerDown = saved->IsServerDown;
        return true;
    }

    /// What comes after a quit, from the generator's next number on.
    void StartAgain() {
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
        QString text = "seed " + QString::number(_seed) + ", the last actions:\n";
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

    /// Backs out, answering whatever asks, until the game has quit; then starts it again. A screen that takes
    /// no back key is left by its own buttons: its back button, or its menu and then the way out in there. A
    /// tutorial that waits for its step takes no back key and offers no way out, so over one the player
    /// closes the game.
    void Escape() {
        Remember("escape");
        if (_isServerDown) {
            Server().Start();
            _isServerDown = false;
        }
        bool isClosedOverTutorial = false;
        for (int attempt = 0; attempt < MostBacksOfAnEscape && !HasQuit(); ++attempt) {
            try {
                const auto [shown, tappable] = InView();
                const QStringList ways = tappable.filter(WayOut);
                if (ways.isEmpty() && !shown.filter(QRegularExpression("^tutorial")).isEmpty()) {
                    Remember("escape by closing the game over a tutorial");
                    isClosedOverTutorial = true;
                    break;
                }
                // Mostly a way out when there is one, at random: alternating with the back key could open and
                // close the same question for ever.
                if (!ways.isEmpty() && Pick(0, 2) > 0) {
                    const QString way = PickOf(ways);
                    Remember("escape by " + way);
                    Tap(way);
                } else if (ways.isEmpty() && tappable.contains(GameMenu)) {
                    Remember("escape by the game's menu");
                    Tap(GameMenu);
                } else {
                    Remember("escape by back");
                    Back();
                }
                Advance(2s);
            } catch (const Driving::DriverError&) {
            }
        }
        ASSERT_TRUE(HasQuit() || isClosedOverTutorial) << "No way out of:\n"
                                                       << List().join('\n').toStdString() << History();
        Reopen();
    }

    void CheckNothingWentWrong() {
        const QStringList problems = TakeProblems();
        ASSERT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString() << '\n' << History();
        EXPECT_EQ(Get<Accounts::Wallet>().Balance(), _expectedBalance) << History();
    }

    int _seed;
    std::mt19937 _random;
    std::deque<QString> _history;
    Amount _expectedBalance;
    Duration _standstill{};
    bool _isServerDown = false;
    int _done = 0;
    /// The last escape of a run doesn't count as a place to go on from: a longer run wouldn't make it.
    bool _isFinishing = false;
    MonkeyState _saved{qEnvironmentVariable("CHESS_MONKEY_STATE")};
};

TEST_F(MonkeyJourney, PlaysAtRandomWithoutBreakingAnything) {
    const int actions = FromEnvironment("CHESS_MONKEY_ACTIONS", DefaultActions);
    if (Restore()) {
        std::fprintf(stderr, "monkey continues after %d actions\n", _done);
        StartAgain();
    } else {
        Open();
    }
    while (_done < actions && !HasFailure()) {
        Act();
        if (HasQuit()) {
            Reopen();
        } else if (_done % ActionsBetweenEscapes == 0) {
            Escape();
        }
        CheckNothingWentWrong();
    }
    _isFinishing = true;
    Escape();
    std::fprintf(stderr, "monkey has done %d actions\n", _done);
}

} // namespace
} // namespace Chess::Testing
