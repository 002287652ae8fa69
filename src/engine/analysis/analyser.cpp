/*
 * Replays a recorded game on the shared board and searches before and after each move, writing the
 * moves and scores into the table's plies. One entry point handles a single ply per call and the
 * other the whole game, and both rely on the board standing just before the ply when its analysis
 * starts.
 */
#include "engine/analysis/analyser.h"

#include "engine/analysis/error_finder.h"
#include "engine/base/glob.h"
#include "engine/base/scoped_value.h"
#include "engine/book/opening_books.h"

#include <stdexcept>

namespace Engine {

void Analyser::MakeAnalysisStep(AnalysisTable& table) {
    if (table.lastVisited >= table.GetMoveCount()) {
        throw std::out_of_range("Every move of the game has been analysed");
    }
    // The board may have been used for something else since the last step, so each step rebuilds
    // the position from the start.
    _game.SetPosition(StartFen, "");
    for (int index = 0; index < table.lastVisited; ++index) {
        if (Parses(table.moves[index])) {
            _game.ReplayMove(table.moves[index]);
        }
    }
    _engine.SetQuiet();
    AnalyseSingleMove(table, table.lastVisited);
    // Advances only after the analysis, so a ply whose move throws is still the next one.
    ++table.lastVisited;
    _engine.SetVerbose();
}

std::vector<AnalysisInfo> Analyser::AnalyseGame(AnalysisTable& table, int delta, int targetErrors,
                                                IPrinter& console) {
    _engine.SetQuiet();
    _engine.toolbox.trans.Clear();
    _game.SetPosition(StartFen, "");
    for (int index = 0; index < table.GetMoveCount(); ++index) {
        // A skipped ply keeps its previous contents and leaves the board alone, so the next text
        // is read in the same position.
        if (Parses(table.moves[index])) {
            AnalyseSingleMove(table, index);
        }
    }

    std::string summary = table.gameRecord;
    for (const int side : {Color::White, Color::Black}) {
        summary += ", " + std::to_string(GetMatchedMoves(table, side)) + ", " +
                   std::to_string(GetCentipawnLoss(table, side));
    }
    console.WriteLine(summary);
    return FindErrors(table, delta, targetErrors);
}

void Analyser::AnalyseSingleMove(AnalysisTable& table, int index) {
    const std::string& text = table.moves[index];
    const Move move = MoveDecoder::ParseMove(_game.board, text);
    AnalysisTable::Ply& ply = table.plies[index];
    // With the game move as the engine's move too, a book move counts as matched, and its two zero
    // scores show no loss.
    ply = {.sideToMove = _game.board.GetSideToMove(), .gameMove = move, .engineMove = move};
    if (OpeningBooks::IsBookMove(_game.board, move)) {
        _game.ReplayMove(text);
        return;
    }

    ply.engineMove = SearchPosition();
    ply.preMoveScore = ScoreFor(table.sideToAnalyse);
    if (move != NoMove) {
        _game.ReplayMove(text);
    }
    // Run for its score alone, which the engine keeps for the next line; the move it finds is for
    // the other side.
    SearchPosition();
    ply.postMoveScore = ScoreFor(table.sideToAnalyse);
}

Move Analyser::SearchPosition() {
    const ScopedValue depth(_engine.maxDepth, AnalysisDepth);
    const ScopedValue withoutBook(Glob::useBook, false);
    return _engine.GetBestMove(_game.board, Levels::HintLevel);
}

int Analyser::ScoreFor(int sideToAnalyse) const {
    // A search scores for the side to move. With White analysed, +30 before White's move stays 30,
    // and -20 for Black after it becomes +20, a loss of 10.
    const bool isOpponentToMove = _game.board.GetSideToMove() == Color::Other(sideToAnalyse);
    return isOpponentToMove ? -_engine.GetSearchScore() : _engine.GetSearchScore();
}

bool Analyser::Parses(std::string_view text) const {
    return MoveDecoder::ParseMove(_game.board, text) != NoMove;
}

} // namespace Engine
