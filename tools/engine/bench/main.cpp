/*
 * Runs one engine command from the command line and prints its result as JSON with the time taken.
 * `main` makes a single facade and hands it to `Run` with the arguments; `Run` checks them and
 * calls the engine. Bad arguments are reported by throwing, and `main` turns a std::exception into
 * a message on stderr and exit code 2, so an answer is printed only on success.
 */
#include "../game_levels.h"

#include "engine/facade/facade.h"
#include "engine/rules/perft.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <iostream>
#include <span>

namespace {

using namespace Engine;
using Json = nlohmann::ordered_json;
using Arguments = std::span<const std::string>;

constexpr int BadInput = 2;
constexpr int MateHintMilliseconds = 2000;
constexpr int MaxDepth = 31;
constexpr const char* Usage = "usage: engine-bench perft DEPTH FEN\n"
                              "       engine-bench bestmove LEVEL FEN [MOVE...]\n"
                              "       engine-bench matehint DEPTH FEN\n"
                              "       engine-bench analyse SIDE MOVE...    (SIDE: 0 White, 1 Black, 2 both)";

// Both bounds are inclusive. from_chars takes no leading space or plus sign, and reports a number
// too large for int as an error. Comparing `end` refuses trailing text: "12x" would otherwise pass
// as 12.
int ParseNumber(const std::string& text, int lowest, int highest) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || number < lowest || number > highest) {
        throw std::invalid_argument("'" + text + "' is not a number from " + std::to_string(lowest) + " to " +
                                    std::to_string(highest));
    }
    return number;
}

// Puts a space after each move, the last one too: e2e4 and e7e5 give "e2e4 e7e5 ". No moves give
// an empty string. Only the length is checked here.
std::string Record(Arguments moves) {
    std::string len;
    for (const std::string& move : moves) {
        if (move.size() < 4) {
            throw std::invalid_argument("'" + move + "' is not a move");
        }
        len += move + ' ';
    }
    return len;
}

Json Analyse(Facade& facade, int side, const std::string& len) {
    // The analysis passes over a move that it cannot read; a replay refuses it.
    facade.SetPosition(StartFen, len, false);
    AnalysisTable table;
    facade.AnalysisInit(table, len, side);
    // One step for each ply, all on the table that AnalysisInit filled and AnalysisFinalize reads.
    for (int ply = 0; ply < facade.AnalysisGetLength(table); ++ply) {
        facade.AnalysisStep(table, side);
    }
    Json comments = Json::array();
    for (const AnalysisInfo& info : facade.AnalysisFinalize(table)) {
        comments.push_back(info.commentString);
    }
    return {{"comments", comments}};
}

Json Run(Facade& facade, Arguments arguments) {
    if (arguments.size() < 3) {
        throw std::invalid_argument(Usage);
    }
    const std::string& command = arguments[0];
    const std::string& number = arguments[1];
    const std::string& fen = arguments[2];
    // The move comes in as an argument, so its search is over before the node count is read.
    const auto searched = [&](const MoveObject& move) -> Json {
        return {{"move", move.ToString()}, {"nodes", facade.GetNodesSearched()}};
    };

    if (command == "perft" && arguments.size() == 3) {
        return {{"nodes", Perft(Board(fen), ParseNumber(number, 0, MaxDepth))}};
    }
    if (command == "bestmove") {
        const std::string len = Record(arguments.subspan(3));
        facade.OnNewGame(fen, len, Color::White);
        return searched(facade.GetBestMove(fen, len, ParseNumber(number, 0, 11)));
    }
    if (command == "matehint" && arguments.size() == 3) {
        return searched(facade.GetMateHint(fen, "", ParseNumber(number, 1, MaxDepth), MateHintMilliseconds));
    }
    // Here the third argument is already the first move, so `fen` goes unused and the moves start
    // at index 2.
    if (command == "analyse") {
        return Analyse(facade, ParseNumber(number, 0, AnalysisTable::BothSides),
                       Record(arguments.subspan(2)));
    }
    throw std::invalid_argument(Usage);
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        Facade facade({.console = std::make_shared<DummyPrinter>()});
        facade.SetLevelStrength(GameLevelStrength);
        // Making the facade isn't timed, but parsing the arguments is.
        const auto start = ReadSteadyClock();
        Json answer = Run(facade, std::vector<std::string>(argv + 1, argv + argc));
        answer["ms"] = (ReadSteadyClock() - start).count();
        std::cout << answer << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return BadInput;
    }
}
