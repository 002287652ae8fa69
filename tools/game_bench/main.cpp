// Plays the game through every screen from a fresh data folder, and prints how fast it is: the start to a
// usable menu, the longest stretch of work on the main thread, each scene's loading, the processor used by
// screens where nothing moves, and the memory held after a round of every screen and after many more.

#include "app/run_program.h"
#include "driver/driver.h"
#include "driver/motion_search.h"
#include "game/tutorial/tutorial_storage.h"
#include "ui/framework/navigation/scene_manager.h"
#include "ui/framework/window/game_window.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <map>

#include <malloc.h>
#include <time.h>
#include <unistd.h>

namespace Chess::Driving {
namespace {

using Micros = std::chrono::microseconds;

constexpr Duration IdleSpell = 10s;
/// For what a screen plays as it opens, such as a hint's few pulses, to come to rest.
constexpr Duration SettleTime = 10s;
constexpr int MoreRounds = 50;
/// Looks for the menu, a tenth of a second apart.
constexpr int MenuPatience = 600;
/// After each step of a round.
constexpr Duration StepTime = 400ms;
/// A stretch longer than this is described on the standard error, with what ran in it; CHESS_BENCH_NOTABLE
/// sets another, in milliseconds.
constexpr Micros NotableWork = 12ms;

void Print(const QString& line) {
    std::puts(qUtf8Printable(line));
    std::fflush(stdout);
}

QString Milliseconds(Micros time) {
    return QString::number(time.count() / 1000.0, 'f', 1) + " ms";
}

/// Fields of /proc/self/stat, counted from 1 as in proc(5).
std::vector<std::string> OwnStat() {
    std::ifstream file("/proc/self/stat");
    const std::string line((std::istreambuf_iterator<char>(file)), {});
    std::vector<std::string> fields{"", "", ""}; // none, the id, and the name, which may hold spaces
    std::istringstream rest(line.substr(line.rfind(") ") + 2));
    for (std::string field; rest >> field;) {
        fields.push_back(field);
    }
    return fields;
}

double Ticks() {
    const auto stat = OwnStat();
    return std::stod(stat[14]) + std::stod(stat[15]);
}

/// The rounds after the first; CHESS_BENCH_ROUNDS asks for fewer, for a quick look.
int MoreRoundsToPlay() {
    bool isNumber = false;
    const int rounds = qEnvironmentVariableIntValue("CHESS_BENCH_ROUNDS", &isNumber);
    return isNumber && rounds >= 0 ? rounds : MoreRounds;
}

Micros NotableWorkTime() {
    bool isNumber = false;
    const int milliseconds = qEnvironmentVariableIntValue("CHESS_BENCH_NOTABLE", &isNumber);
    return isNumber ? Micros(milliseconds * 1000) : NotableWork;
}

/// Since the process started, by the machine's boot clock.
Micros SinceStart() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double ticks = sysconf(_SC_CLK_TCK);
    const double startedAt = std::stod(OwnStat()[22]) / ticks;
    return Micros(static_cast<long long>((now.tv_sec + now.tv_nsec / 1e9 - startedAt) * 1e6));
}

long ResidentKilobytes() {
    std::ifstream file("/proc/self/status");
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

/// Notes each event that the main thread begins, so that a long stretch can say which ones took longest: the
/// time up to the next one counts as its.
class EventLog : public QObject {
    static constexpr int SlowestShown = 3;

public:
    EventLog() { QCoreApplication::instance()->installEventFilter(this); }

    /// The slowest events of the stretch that ends now, slowest first, and forgets them all.
    QString TakeSlowest(Micros length) {
        const auto now = std::chrono::steady_clock::now();
        auto from = now - length;
        std::vector<std::pair<Micros, QString>> times;
        QString previous = "what came before any event";
        for (const auto& [at, what] : _events) {
            if (at >= from) {
                times.emplace_back(std::chrono::duration_cast<Micros>(at - from), previous);
                from = at;
            }
            previous = what;
        }
        times.emplace_back(std::chrono::duration_cast<Micros>(now - from), previous);
        _events.clear();
        const auto shown = times.begin() + std::min<std::ptrdiff_t>(SlowestShown, std::ssize(times));
        std::partial_sort(times.begin(), shown, times.end(), std::greater{});
        QStringList slowest;
        for (auto time = times.begin(); time != shown; ++time) {
            slowest << QString("%1 (%2 ms)").arg(time->second).arg(time->first.count() / 1000.0, 0, 'f', 1);
        }
        return slowest.join(", ");
    }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (QThread::currentThread() == thread() && IsOwnTurn(event->type())) {
            _events.emplace_back(std::chrono::steady_clock::now(), Describe(receiver, event));
        }
        return false;
    }

    /// An event that the loop hands out in a turn of its own, rather than one sent in the midst of another.
    static bool IsOwnTurn(QEvent::Type type) {
        switch (type) {
        case QEvent::Timer:
        case QEvent::MetaCall:
        case QEvent::DeferredDelete:
        case QEvent::UpdateRequest:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Expose:
            return true;
        default:
            return type >= QEvent::User;
        }
    }

    static QString Describe(QObject* receiver, QEvent* event) {
        static const QMetaEnum types = QMetaEnum::fromType<QEvent::Type>();
        QString what =
            QString("%1 to %2").arg(types.valueToKey(event->type()), receiver->metaObject()->className());
        if (!receiver->objectName().isEmpty()) {
            what += " " + receiver->objectName();
        }
        // A timer tells little by itself.
        if (event->type() == QEvent::Timer && receiver->parent()) {
            what += QString(" of ") + receiver->parent()->metaObject()->className();
        }
        return what;
    }

    std::vector<std::pair<std::chrono::steady_clock::time_point, QString>> _events;
};

QQmlEngine* EngineOf(QQuickItem& item) {
    if (QQmlEngine* engine = qmlEngine(&item)) {
        return engine;
    }
    for (QQuickItem* child : item.childItems()) {
        if (QQmlEngine* engine = EngineOf(*child)) {
            return engine;
        }
    }
    return nullptr;
}

/// The objects that the window and the QML engine hold, through their children and items, each once. A
/// count that grows from round to round would be something the game keeps and should not.
qsizetype ObjectsAlive(QQuickWindow& window) {
    QSet<QObject*> seen;
    const std::function<void(QObject*)> visit = [&](QObject* object) {
        if (seen.contains(object)) {
            return;
        }
        seen.insert(object);
        for (QObject* child : object->children()) {
            visit(child);
        }
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            for (QQuickItem* child : item->childItems()) {
                visit(child);
            }
        }
    };
    visit(&window);
    if (QQmlEngine* engine = EngineOf(*window.contentItem())) {
        visit(engine);
    }
    return seen.size();
}

class Bench {
public:
    explicit Bench(Application& game) : _game(game) {
        QObject::connect(&game.Get<SceneManager>(), &SceneManager::SceneLoaded, &_context,
                         [this](const QString& name) { _loadingScene = name; });
    }

    int Run() {
        Attach();
        ReachMenu();
        Print("start to a usable menu: " + Milliseconds(SinceStart()));
        Idle("the menu with its badge");
        Slide("bookTab");
        Idle("the Book");
        Slide("menuTab");
        Idle("the menu");
        Round(true);
        // Then as a player past the guided first game.
        _game.Get<Game::TutorialStorage>().TutorialFirstGameWithCpuStatus.Set(
            Game::TutorialStatus::COMPLETED);
        Measure("a game", [&] { PlayGame(true); });
        ReturnToMenu();
        const long first = ResidentKilobytes();
        const std::size_t firstHeap = mallinfo2().uordblks;
        Print(QString("resident memory after every screen: %1 MB (heap in use %2 MB)")
                  .arg(first / 1024)
                  .arg(firstHeap >> 20));
        const int moreRounds = MoreRoundsToPlay();
        // Counted at the same point of each round: what the home screen holds depends on the tabs shown since
        // it opened.
        qsizetype firstObjects = 0, lastObjects = 0;
        for (int round = 0; round < moreRounds; ++round) {
            Round(false);
            // What the allocator holds free tells a scattered heap from one that grows.
            const auto heap = mallinfo2();
            lastObjects = ObjectsAlive(_game.Window());
            firstObjects = round == 0 ? lastObjects : firstObjects;
            std::fprintf(
                stderr,
                "round %d: %ld MB resident, %zu MB in use on the heap, %zu MB free in it, %lld objects\n",
                round + 1, ResidentKilobytes() / 1024, heap.uordblks >> 20, heap.fordblks >> 20,
                static_cast<long long>(lastObjects));
        }
        const long last = ResidentKilobytes();
        const std::size_t lastHeap = mallinfo2().uordblks;
        Print(QString("resident memory after %1 more rounds: %2 MB (%3%4 MB)")
                  .arg(moreRounds)
                  .arg(last / 1024)
                  .arg(last >= first ? "+" : "")
                  .arg((last - first) / 1024.0, 0, 'f', 1));
        Print(QString("heap in use after %1 more rounds: %2 MB").arg(moreRounds).arg(lastHeap >> 20));
        Print(QString("objects alive after the first of those rounds: %1, after the last: %2")
                  .arg(firstObjects)
                  .arg(lastObjects));
        for (const auto& [scene, time] : _loads) {
            Print("loading the scene " + scene + ": " + Milliseconds(time));
        }
        for (const auto& [what, time] : _stalls) {
            Print("longest stall, " + what + ": " + Milliseconds(time));
        }
        _driver.Detach();
        return EXIT_SUCCESS;
    }

private:
    void Attach() {
        _driver.Attach(_game);
        _driver.SetWorkWatch([this](const Work& work) { Watch(work); });
    }

    /// A stretch in which a scene was loaded counts as its loading, not as a stall.
    void Watch(const Work& work) {
        const Micros time = work.Time;
        const QString slowest = _events.TakeSlowest(time);
        if (time > _notable) {
            const auto startedAt = std::chrono::steady_clock::now() - time;
            std::fprintf(stderr, "stretch at %.6f s of %.1f ms (%.1f ms on the processor), %s, %s %s%s: %s\n",
                         std::chrono::duration<double>(startedAt.time_since_epoch()).count(),
                         time.count() / 1000.0, work.Processor.count() / 1000.0, qUtf8Printable(_heading),
                         work.What, qUtf8Printable(_step),
                         qUtf8Printable(_loadingScene.isEmpty() ? QString() : ", loading " + _loadingScene),
                         qUtf8Printable(slowest));
        }
        if (_loadingScene.isEmpty()) {
            _longestWork = std::max(_longestWork, time);
        } else {
            Micros& longest = _loads[std::exchange(_loadingScene, {})];
            longest = std::max(longest, time);
        }
    }

    void ReachMenu() {
        for (int look = 0; !_driver.CanTap("newGameButton"); ++look) {
            if (look == MenuPatience) {
                throw DriverError("The menu doesn't come back");
            }
            if (_driver.CanTap("refuseConsentButton")) {
                _driver.Tap("refuseConsentButton");
            }
            _driver.Advance(100ms);
        }
    }

    /// Lets the game run by itself, as it would for a player, and measures what it uses meanwhile.
    void Idle(const QString& screen) {
        _driver.Advance(SettleTime);
        const QStringList motions = RunningMotions(_game.Window());
        _driver.Detach();
        const double before = Ticks();
        QEventLoop waiting;
        QTimer::singleShot(IdleSpell, &waiting, &QEventLoop::quit);
        waiting.exec();
        const double percent = (Ticks() - before) / sysconf(_SC_CLK_TCK) * 100 /
                               std::chrono::duration<double>(IdleSpell).count();
        Print(QString("processor on %1: %2%").arg(screen).arg(percent, 0, 'f', 1));
        for (const QString& motion : motions) {
            Print("    moving: " + motion);
        }
        Attach();
    }

    /// Runs the steps and keeps the longest stretch of work among them under the given heading.
    void Measure(const QString& what, const std::function<void()>& steps) {
        _longestWork = {};
        _heading = what;
        steps();
        _heading.clear();
        Micros& longest = _stalls[what];
        longest = std::max(longest, _longestWork);
    }

    void Slide(const QString& tab) {
        Measure("a tab slide", [&] {
            _step = "tap " + tab;
            _driver.Tap(tab);
            _driver.Advance(1s);
        });
    }

    void Try(const QStringList& steps) {
        for (const QString& step : steps) {
            try {
                _step = step;
                const QString rest = step.section(' ', 1);
                if (step.startsWith("tap ")) {
                    _driver.Tap(rest);
                } else if (step.startsWith("move ")) {
                    _driver.Move(rest);
                } else if (step == "back") {
                    _driver.Back();
                } else if (step.startsWith("wait ")) {
                    _driver.Wait(rest);
                }
                _driver.Advance(StepTime);
            } catch (const DriverError& error) {
                Print(QString("    could not %1: %2").arg(step, error.what()));
                return;
            }
        }
    }

    /// Each screen once, coming back to the menu each time.
    void Round(bool measures) {
        const auto idle = [&](const QString& screen) {
            if (measures) {
                Idle(screen);
            }
        };
        Try({"tap settingsButton", "wait SettingsView"});
        idle("the settings");
        ReturnToMenu();
        Try({"tap profileButton"});
        idle("the profile");
        ReturnToMenu();
        Measure("a game", [&] { PlayGame(measures); });
        ReturnToMenu();
        Try({"tap challengeButton"});
        idle("the challenges");
        ReturnToMenu();
        for (const char* tab : {"shopTab", "bookTab", "friendsTab", "clansTab"}) {
            Slide(tab);
        }
        Slide("bookTab");
        Measure("a list scroll", [&] {
            _step = "swipe bookList";
            for (const int distance : {-700, 700, -700, 700}) {
                _driver.Swipe("bookList", QPoint(0, distance));
                _driver.Advance(1s);
            }
        });
        Slide("menuTab");
    }

    void PlayGame(bool measures) {
        const bool isGuided =
            !_game.Get<Game::TutorialStorage>().IsFirstGame(Game::TutorialStatus::COMPLETED);
        Try({"tap newGameButton"});
        if (!isGuided) {
            Try({"tap playButton"});
        }
        Try({"wait square_e2"});
        if (measures) {
            Idle(isGuided ? "the guided first game waiting for a move" : "a game waiting for a move");
        }
        Try({"move e2e4", "move d2d4", "move g1f3", "tap GameScene/backButton"});
    }

    void ReturnToMenu() {
        // Popups and most screens take no back key: the way out is their close or back button.
        for (int step = 0; step < 5 && !_driver.CanTap("newGameButton"); ++step) {
            Try({_driver.CanTap("closeButton")  ? "tap closeButton"
                 : _driver.CanTap("backButton") ? "tap backButton"
                                                : "back"});
        }
        ReachMenu();
    }

    Application& _game;
    Driver _driver;
    QObject _context;
    QString _loadingScene;
    Micros _longestWork{};
    EventLog _events;
    const Micros _notable = NotableWorkTime();
    QString _heading;
    QString _step;
    std::map<QString, Micros> _loads;
    std::map<QString, Micros> _stalls;
};

} // namespace
} // namespace Chess::Driving

int main(int argc, char** argv) {
    using namespace Chess;
    Driving::UseAnyDisplay();
    const QTemporaryDir folder;
    std::vector<char*> arguments(argv, argv + argc);
    const QByteArray option = "--data-dir", path = folder.path().toUtf8();
    arguments.insert(arguments.begin() + 1,
                     {const_cast<char*>(option.data()), const_cast<char*>(path.data())});
    return RunProgram(static_cast<int>(arguments.size()), arguments.data(),
                      [](Application& game) { return Driving::Bench(game).Run(); });
}
