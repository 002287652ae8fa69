/*
 * Runs the backend as a command-line program until it is told to stop. The options are read and
 * checked first, then handed to a backend that the main function waits for, announces and keeps
 * alive. The main thread runs no event loop of its own; it sleeps until SIGINT or SIGTERM arrives.
 * Errors raised on the way, also while reading the options, end up as one line on stderr and a
 * failing exit code.
 */
#include "backend/backend_thread.h"
#include "runtime/json.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <fmt/core.h>

#include <csignal>

namespace {

using namespace Chess::Backend;

constexpr auto DefaultPort = "8470";

/// The key that a game with the packaged settings presents.
QString ShippedServerKey() {
    // This runs even when --server-key is given, because the option wants its default text up
    // front. If the resource doesn't parse, value() throws, and main reports it.
    QFile file(":/config/app_config.json");
    file.open(QFile::ReadOnly);
    return Chess::TryParseJson(file.readAll()).value().at("production_server").at("key").get<QString>();
}

Options ReadOptions(const QCoreApplication& application) {
    const QCommandLineOption dataDirectory("data-dir", "Where the backend keeps its data.", "DIR");
    const QCommandLineOption port("port", "The port on this computer; 0 takes a free one.", "N", DefaultPort);
    const QCommandLineOption key("server-key", "The key that games log in with.", "KEY", ShippedServerKey());
    const QCommandLineOption connections("connections-per-address",
                                         "The connections that one address may hold; the games on this "
                                         "computer share one.",
                                         "N", QString::number(Options().ConnectionsPerAddress));
    QCommandLineParser parser;
    parser.setApplicationDescription("The game's backend, for several players on one computer.");
    parser.addHelpOption();
    parser.addOptions({dataDirectory, port, key, connections});
    parser.process(application);

    // toUShort clears the flag for text such as "abc" or "70000", which exceeds 65535, while "0"
    // passes.
    bool isPortValid = false;
    bool isCapValid = false;
    const Options options{.DataDirectory = parser.value(dataDirectory),
                          .Port = parser.value(port).toUShort(&isPortValid),
                          .ServerKey = parser.value(key),
                          .ConnectionsPerAddress = parser.value(connections).toInt(&isCapValid)};
    // The data folder has no default, so leaving it out ends here too. showHelp exits the process,
    // so the return below sees checked options.
    if (options.DataDirectory.isEmpty() || !isPortValid || !isCapValid || options.ConnectionsPerAddress < 1) {
        parser.showHelp(EXIT_FAILURE);
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    // Blocked before any thread starts, so that they reach only the wait below.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    const QCoreApplication application(argc, argv);
    try {
        BackendThread backend(ReadOptions(application));
        backend.WaitUntilServing();
        fmt::print("Listening on {}\n", backend.Url().toString().toStdString());
        // Output to a pipe is buffered in blocks, so without the flush a waiting parent process
        // might not see the address until exit.
        std::fflush(stdout);
        int received = 0;
        // Returning afterwards destroys the backend before the application object, which is
        // declared outside the try block.
        sigwait(&endSignals, &received);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
