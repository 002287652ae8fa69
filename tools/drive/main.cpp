// Takes the game's options, and plays it by commands on standard input, one a line. Each is answered by its
// output, if any, and then "ok" or "error: why".

#include "app/run_program.h"
#include "core/texts/localization_manager.h"
#include "driver/driver.h"
#include "driver/motion_search.h"
#include "driver/problem_watch.h"
#include "platform/application_events.h"
#include "ui/framework/window/game_window.h"

#include <QSocketNotifier>

#include <cstdio>

#include <unistd.h>

namespace Chess::Driving {
namespace {

// The first word of `Usage` is the command's name; the rest only tells a reader of `help` what to
// add.
struct Command {
    const char* Usage;
    /// Given the rest of the line.
    std::function<void(const QString&)> Run;
};

QString First(const QString& words) {
    return words.section(' ', 0, 0);
}

// Keeps the spaces after the first one, so "type a b" hands on "a b". Empty if there is just one
// word.
QString Rest(const QString& words) {
    return words.section(' ', 1);
}

double Number(const QString& word) {
    bool isNumber = false;
    const double number = word.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number)) {
        throw DriverError('"' + word + "\" is not a number");
    }
    return number;
}

// Rounds to whole numbers: "10.6 -3" gives (11, -3). A missing second word is an error, because an
// empty word is no number.
QPoint Pair(const QString& words) {
    return QPointF(Number(First(words)), Number(Rest(words))).toPoint();
}

// Not through std::cout, which the game sends to its log.
void Print(const QString& line) {
    std::puts(qUtf8Printable(line));
    // Output into a pipe is buffered, and whoever sent the command would wait for an answer that
    // hasn't left yet.
    std::fflush(stdout);
}

// The commands hold references to both arguments, which must outlive the returned list.
std::vector<Command> CommandsOf(Driver& driver, Application& game) {
    using Words = const QString&;
    return {
        {"list", [&](Words) { std::ranges::for_each(driver.List(), Print); }},
        {"moving", [&](Words) { std::ranges::for_each(RunningMotions(game.Window()), Print); }},
        {"text NAME", [&](Words name) { Print('"' + driver.Text(name).simplified() + '"'); }},
        {"tap NAME", [&](Words name) { driver.Tap(name); }},
        {"move e2e4", [&](Words move) { driver.Move(move); }},
        {"drag FROM TO", [&](Words names) { driver.Drag(First(names), Rest(names)); }},
        {"press NAME", [&](Words name) { driver.Press(name); }},
        {"release", [&](Words) { driver.Release(); }},
        {"swipe NAME DX DY", [&](Words words) { driver.Swipe(First(words), Pair(Rest(words))); }},
        {"scroll LIST NAME", [&](Words names) { driver.ScrollTo(First(names), Rest(names)); }},
        {"type TEXT",
         [&](Words text) { driver.Type(QString(text).replace("\\n", "\n").replace("\\b", "\b")); }},
        {"back", [&](Words) { driver.Back(); }},
        {"wait NAME [TEXT]", [&](Words words) { driver.WaitForText(First(words), Rest(words)); }},
        {"gone NAME", [&](Words name) { driver.WaitGone(name); }},
        {"advance SECONDS", [&](Words seconds) { driver.Advance(FromSeconds(Number(seconds))); }},
        {"shot FILE", [&](Words file) { driver.Shot(file); }},
        {"resize WIDTH HEIGHT",
         [&](Words size) {
             game.Window().resize(Pair(size).x(), Pair(size).y());
             // Lets the game run on at the new size before the command is answered.
             driver.Advance(1s);
         }},
        {"open scene|popup|panel|dialog VIEW", [&](Words words) { driver.Open(First(words), Rest(words)); }},
    };
}

// Compares whole first words. `usages` is complete only if no command matched, which is the one
// case where `help` prints it.
void Execute(const std::vector<Command>& commands, const QString& line) {
    QStringList usages;
    for (const Command& command : commands) {
        if (First(command.Usage) == First(line)) {
            return command.Run(Rest(line));
        }
        usages.append(command.Usage);
    }
    if (line != "help") {
        throw DriverError("No such command; try help");
    }
    std::ranges::for_each(usages, Print);
}

/// The game runs on while it waits. None at the end of the input.
std::optional<QString> ReadLine() {
    QByteArray line;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QEventLoop waiting;
    QObject::connect(&input, &QSocketNotifier::activated, &waiting, &QEventLoop::quit);
    for (char letter = 0; letter != '\n'; line += letter) {
        waiting.exec();
        // Reads single bytes past any buffer: what is left stays in the descriptor and wakes the
        // notifier again. A buffered reader could swallow the next line, and the loop would then
        // wait for a signal that doesn't come.
        if (read(STDIN_FILENO, &letter, 1) != 1) {
            // A last line without a line break still counts as a command.
            return line.isEmpty() ? std::nullopt : std::optional<QString>(line);
        }
    }
    // The loop has appended the line break too.
    return line.chopped(1);
}

int Drive(Application& game, ProblemWatch& watch) {
    Driver driver;
    driver.Attach(game);
    driver.SetKeepsRealTime(!game.Get<Options>().BackendUrl.isEmpty());
    bool hasQuit = false;
    // Declared after `hasQuit` and so destroyed before it, which cuts the connection before its
    // target goes.
    const QObject context;
    QObject::connect(&game.Get<ApplicationEvents>(), &ApplicationEvents::QuitRequested, &context,
                     [&] { hasQuit = true; });

    const auto commands = CommandsOf(driver, game);
    // A reference to a list that can grow with each command. `reportedKeys` counts those already
    // told, so each key is reported once, with the command after which it turned up.
    const QStringList& missingKeys = game.Get<LocalizationManager>().MissingKeys();
    qsizetype reportedKeys = 0;
    for (std::optional<QString> line; !hasQuit && (line = ReadLine());) {
        QStringList problems;
        try {
            Execute(commands, *line);
        } catch (const std::exception& error) {
            problems.append(error.what());
        }
        // Problems join the answer even if the command itself succeeded, so one that did its work
        // can still be answered with an error.
        problems.append(watch.Take());
        while (reportedKeys < missingKeys.size()) {
            problems.append("No text has the key " + missingKeys[reportedKeys++]);
        }
        // `simplified` folds line breaks into spaces, which keeps the answer on one line.
        Print(problems.isEmpty() ? "ok" : "error: " + problems.join("; ").simplified());
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace Chess::Driving

int main(int argc, char** argv) {
    using namespace Chess;
    // Has to come before `RunProgram`, because Qt reads these variables when the application
    // starts.
    Driving::UseAnyDisplay();
    Driving::ProblemWatch watch;
    return RunProgram(argc, argv, [&](Application& game) { return Driving::Drive(game, watch); });
}
