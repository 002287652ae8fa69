/*
 * Turns the command line into options, and throws `std::invalid_argument` with a readable line
 * when it can't.
 */
#include "app/options.h"

#include "platform/data_folder.h"

#include <QCommandLineParser>

namespace Chess {

Options Options::Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions({{"data-dir", {}, "DIR"}, {"backend", {}, "URL"}, {"config", {}, "FILE"}});
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    // `parse` reports failure by its result, whereas `process` would end the program itself and
    // needs an application object.
    if (!parser.parse(arguments)) {
        throw std::invalid_argument(parser.errorText().toStdString());
    }
    if (parser.positionalArguments().size() > 1) {
        throw std::invalid_argument("Only one link can be opened");
    }

    const QUrl backend(parser.value("backend"));
    // An address without a scheme fails: "localhost:8470" is read as having the scheme
    // "localhost". The check counts only if the option is given, so leaving it out yields an empty
    // address.
    const bool isWebAddress =
        (backend.scheme() == "http" || backend.scheme() == "https") && !backend.host().isEmpty();
    if (parser.isSet("backend") && !isWebAddress) {
        throw std::invalid_argument("--backend needs an address such as http://127.0.0.1:8470");
    }
    return {
        .DataDirectory = parser.isSet("data-dir") ? parser.value("data-dir") : DataFolder::DefaultPath(),
        .BackendUrl = backend,
        .ConfigFile = parser.value("config"),
        .Link = parser.positionalArguments().value(0),
        .WantsHelp = parser.isSet("help"),
    };
}

} // namespace Chess
