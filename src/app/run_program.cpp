/*
 * Takes the process from its arguments to its exit code. Arguments are read first, so help and
 * wrong options need no window system. Then Qt starts, a link may be handed over, and the game
 * runs.
 */
#include "app/run_program.h"

#include "app/application.h"
#include "platform/application_events.h"
#include "platform/application_info.h"
#include "platform/desktop/link_inbox.h"
#include "runtime/thread_queue.h"
#include "ui/framework/window/game_window.h"

#include <QGuiApplication>
#include <QThreadPool>

#include <iostream>

namespace Chess {
namespace {

// The clock is declared first so that it outlives the game that refers to it.
int RunGame(const Options& options, const std::function<int(Application&)>& run) {
    Clock clock;
    Application game(options, clock);
    // Queued, so the quit takes effect from the event loop, after the requesting code has
    // returned.
    QObject::connect(&game.Get<ApplicationEvents>(), &ApplicationEvents::QuitRequested, qApp,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    return run(game);
}

} // namespace

int RunProgram(int argc, char** argv, const std::function<int(Application&)>& run) {
    try {
        QCoreApplication::setApplicationName("chess");
        QCoreApplication::setApplicationVersion(ApplicationInfo::OfThisBuild().Version);
        QStringList arguments;
        for (const char* argument : std::span(argv, argc)) {
            arguments.append(QString::fromLocal8Bit(argument));
        }
        const Options options = Options::Parse(arguments);
        if (options.WantsHelp) {
            std::cout << Options::Usage;
            return EXIT_SUCCESS;
        }

        GameWindow::PrepareProcess();
        const QGuiApplication application(argc, argv);
        // Once the link is handed over, this process has nothing left to do and ends with success.
        if (!options.Link.isEmpty() && LinkInbox::HandOver(options.DataDirectory, options.Link)) {
            return EXIT_SUCCESS;
        }
        // Declared after the application and before the game, so it runs when the game is
        // destroyed but Qt still lives, even after an exception. The pool goes first, because its
        // tasks may still queue work for this thread.
        const auto finishWork = qScopeGuard([] {
            QThreadPool::globalInstance()->waitForDone();
            ThreadQueue::Current()->Drain();
        });
        return RunGame(options, run);
    } catch (const std::exception& error) {
        std::cerr << "chess: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace Chess
