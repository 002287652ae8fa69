// Feeds the facade three lines of text: a FEN, a record and a move. Exceptions are fine; a sanitizer report
// is not.

#include "engine/base/text.h"
#include "engine/facade/facade.h"
#include "engine/rules/board.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace Engine;

/// The first two iterations of a search ignore its limits, and on a board full of queens they take minutes.
constexpr int MaxPiecesForSearch = 10;

/// Says whether `call` went through without an exception.
bool Attempt(auto call) {
    try {
        call();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// Each reading finds an hour gone, so that every search stops as early as it may.
Environment Impatient() {
    return {[now = std::chrono::milliseconds()]() mutable { return now += std::chrono::hours(1); }, 1,
            std::make_shared<DummyPrinter>()};
}

void AskAboutPosition(Facade& facade, std::string_view fen, std::string_view len, int level) {
    const auto pieces =
        std::ranges::count(facade.PositionToActionList(), ActionType::ACTION_ADD, &MoveAction::actionType);
    facade.GetLastMoveAsObject(fen, len);
    facade.GetSquaresForKing(fen, len, Color::White);
    facade.GetSquaresNotForKing(fen, len, Color::Black);

    const std::vector<MoveObject> moves = facade.GetAvailableMoves(fen, len);
    if (!moves.empty()) {
        try {
            facade.PlayMove(fen, len, moves[level % moves.size()].ToString());
        } catch (const IllegalMoveException&) {
            std::abort(); // The facade refused a move that it had offered.
        }
    }
    if (pieces <= MaxPiecesForSearch) {
        Attempt([&] { facade.GetBestMove(fen, len, level); });
        Attempt([&] { facade.GetHint(fen, len, level); });
        Attempt([&] { facade.GetMateHint(fen, len, 1, 0); });
    }
}

void AnalyseFirstMoves(Facade& facade, std::string_view len, int side) {
    AnalysisTable table;
    facade.AnalysisInit(table, len, side);
    facade.AnalysisStep(table, side);
    facade.AnalysisFinalize(table);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Facade facade(Impatient());
    std::vector<std::string_view> lines = Split({reinterpret_cast<const char*>(data), size}, '\n');
    lines.resize(3);
    const std::string_view fen = lines[0];
    const std::string_view len = lines[1];
    const std::string_view move = lines[2];
    const int variety = static_cast<int>(size);

    facade.SetExceptions(variety % 5 == 0);
    facade.SetInReviewMode(variety % 7 == 0);
    facade.SetLevelStrength(move);
    if (Attempt([&] { facade.SetPosition(fen, len, true); })) {
        Attempt([&] { AskAboutPosition(facade, fen, len, variety % 12); });
        Attempt([&] { facade.PlayMove(fen, len, move); });
    }
    Attempt([&] { facade.Undo(fen, len, 2); });
    if (variety % 16 == 0) {
        Attempt([&] { AnalyseFirstMoves(facade, len, variety % 3); });
    }
    return 0;
}
