/*
 * Answers the game's calls by replaying the start position and the record onto a working board,
 * and then reading that board, building actions from it or handing it to the search. The working
 * toolbox keeps its position between calls, which is what the methods without a position argument
 * read. The playing engine has a toolbox of its own, used for the mate hint and the node count.
 * `GetBestMove` and `PlayMove` are tied by a shared flag: the first sets it when the engine wants
 * help, and the next move list carries the marker and clears it.
 */
#include "engine/facade/facade.h"

#include "engine/analysis/analyser.h"
#include "engine/analysis/error_finder.h"
#include "engine/base/glob.h"
#include "engine/facade/action_list_builder.h"
#include "engine/rules/arbiter.h"
#include "engine/rules/move_record.h"
#include "engine/search/driver.h"

namespace Engine {
namespace {

using enum Glob::EngineMode;
using namespace MoveDecoder;

// The two ways to analyse a game pass different deltas with the same error target, 25 for
// `AnalysisFinalize` and 250 for `AnalyseGame`, so their answers for one game need not agree.
constexpr int StepwiseAnalysisDelta = 25;
constexpr int WholeGameAnalysisDelta = 250;
constexpr int AnalysisTargetErrors = 5;

/// Ends a search for `what`: gives its move, or throws when it found none.
MoveObject FinishSearch(Move move, const std::string& what, std::string_view fen, std::string_view len) {
    // The message carries the start position and the moves, so that the failing search can be
    // repeated from a log.
    if (move == NoMove) {
        throw std::runtime_error("No " + what + " found! Initial position " + std::string(fen) + ", moves " +
                                 std::string(Trim(len)));
    }
    // Best move, hint and mate hint each set their own mode before searching; this ends it for all
    // three once a move is found.
    Glob::engineMode = MODE_UNDEFINED;
    return MoveObject::FromMove(move);
}

// Lists the squares next to the king of `side` that are attacked, or those that are not. Squares
// with enemy pieces are included, as the king might capture there.
std::vector<int> KingSteps(const Board& board, int side, bool attacked) {
    if (side != Color::White && side != Color::Black) {
        throw std::out_of_range("side should be 0 or 1");
    }
    std::vector<int> squares;
    for (const int square :
         Bitboard::Squares(Bitgen::KingAttacks(board.GetKingSquare(side)) & ~board.GetMap(side))) {
        // The two public queries differ only in `attacked`, so each candidate square appears in
        // exactly one of their answers.
        if (Logic::SquareIsAttacked(board, square, Color::Other(side)) == attacked) {
            squares.push_back(square);
        }
    }
    return squares;
}

} // namespace

Facade::Facade(const Environment& environment)
    : _console(environment.console), _playingEngine(std::make_unique<Driver>(environment)),
      _toolbox(std::make_unique<Toolbox>()), _sendHintUndoCombo(environment.hintUndoCombo) {
    // Gives the working board a position from the start, so that `GetSideToMove` or
    // `BoardToString` can be called before any game is set up.
    _toolbox->SetPosition(StartFen, "");
}

// Defined here because the header only declares `Driver` and `Toolbox`, and `std::unique_ptr`
// needs the complete types to delete them.
Facade::~Facade() = default;

ActionList Facade::OnNewGame(std::string_view fen, std::string_view len, int playerColor) {
    // The side must be stored before `SetPosition`, whose builder uses it to tell a won mate from
    // a lost one.
    _playerSide = playerColor;
    _playingEngine->OnNewGame();
    return SetPosition(fen, len, false);
}

ActionList Facade::SetPosition(std::string_view fen, std::string_view len, bool printDebug) {
    Glob::engineMode = MODE_SETTING;
    _toolbox->SetPosition(fen, len);
    if (printDebug) {
        _console->WriteLine(BoardToString());
    }
    ActionListBuilder actions(_playerSide, _isReviewMode);
    actions.AddPosition(_toolbox->board);
    // The replayed distance serves as the ply count, so a loaded game is judged by the same limit
    // as one played move by move.
    actions.AddPositionResult(_toolbox->board, _toolbox->GetDistanceFromStart());
    Glob::engineMode = MODE_UNDEFINED;
    return actions.Take();
}

ActionList Facade::PositionToActionList() const {
    ActionListBuilder actions(_playerSide, _isReviewMode);
    actions.AddPosition(_toolbox->board);
    return actions.Take();
}

ActionList Facade::PlayMove(std::string_view fen, std::string_view len, std::string_view moveString) {
    _toolbox->SetPosition(fen, len);
    const Move move = ParseMove(_toolbox->board, moveString);
    if (move == NoMove) {
        throw MalformedMoveRepresentationException(fen, Trim(len), moveString);
    }
    if (!Arbiter::IsMovePseudoLegal(_toolbox->board, move)) {
        throw IllegalMoveException("Illegal PlayMove input!", fen, Trim(len), moveString);
    }
    // `ParseMove` yields a promotion even when the text has no piece letter, so the length of the
    // text shows that the choice is still open. Returning here leaves the move unplayed and the
    // hint marker pending for the call that brings the letter.
    if (IsPromotion(move) && moveString.size() == MoveRecord::PlainMoveLength) {
        return {{.actionType = ActionType::ACTION_ASK_FOR_PROMOTION,
                 .square = GetFromSquare(move),
                 .secondSquare = GetToSquare(move)}};
    }

    // Read before the move is made, as is the board for `AddMove`, which needs any captured piece
    // still in place. The outcome then counts one ply more: with 581 plies before, it sees 582 and
    // the game ends at the limit.
    const int pliesBefore = _toolbox->GetDistanceFromStart();
    ActionListBuilder actions(_playerSide, _isReviewMode);
    actions.AddMove(_toolbox->board, move);
    _toolbox->MakeMove(move, pliesBefore);
    // `exchange` reads and clears the flag in one step, so a marker goes out with a single list.
    actions.AddMoveOutcome(_toolbox->board, pliesBefore + 1, _sendHintUndoCombo->exchange(false));
    return actions.Take();
}

// Each round replays the record without its last move and parses that move in the position it was
// played from. With three moves and two undos, it replays two moves and takes back the third, then
// replays one and takes back the second. A count larger than the record stops when no moves are
// left.
ActionList Facade::Undo(std::string_view fen, std::string_view len, int numberOfUndos) {
    ActionListBuilder actions(_playerSide, _isReviewMode);
    for (int undone = 0; undone < numberOfUndos && MoveRecord::HasMoves(len); ++undone) {
        const std::string_view lastMove = MoveRecord::LastMove(len);
        const std::string_view shortened = MoveRecord::WithoutLastMove(len);
        _toolbox->SetPosition(fen, shortened);
        const Move move = ParseMove(_toolbox->board, lastMove);
        if (!Arbiter::IsMovePseudoLegal(_toolbox->board, move)) {
            throw IllegalMoveException("Illegal move encountered in len!", Trim(fen), Trim(len), lastMove);
        }
        actions.AddUndo(_toolbox->board, move, shortened);
        // `len` and `shortened` are views, so the caller's text must live until the call returns;
        // `AddUndo` stores its own copy.
        len = shortened;
    }
    actions.AddEndOfUndo(_toolbox->board);
    return actions.Take();
}

MoveObject Facade::GetBestMove(std::string_view fen, std::string_view len, int level) {
    *_sendHintUndoCombo = false;
    // The flag is already down at this point, so a replay or search that throws leaves no marker
    // from an earlier answer.
    ReplayForSearch(fen, len);
    Glob::engineMode = MODE_PLAY;
    // Runs before the search, to compare the last move played with the expectation the engine held
    // until now.
    ReportExpectedMove();

    const Move move = _playingEngine->GetBestMove(_toolbox->board, level);
    MoveObject answer = FinishSearch(move, "move", fen, len);
    answer.isHintUndoCombo = _playingEngine->IsHelpNeeded();
    *_sendHintUndoCombo = answer.isHintUndoCombo;
    // In text mode the engine's move is also played on the working board; otherwise that board
    // stays at the position that was searched.
    if (Glob::isTextMode) {
        _toolbox->ReplayMove(MoveToString(move));
    }
    return answer;
}

// Leaves the hint marker alone, so a hint asked for between `GetBestMove` and `PlayMove` does not
// lose it.
MoveObject Facade::GetHint(std::string_view fen, std::string_view len, int level) {
    ReplayForSearch(fen, len);
    Glob::engineMode = MODE_HINT;
    return FinishSearch(_playingEngine->GetHint(_toolbox->board, level), "hint", fen, len);
}

MoveObject Facade::GetMateHint(std::string_view fen, std::string_view len, int mateDepth,
                               int maxTimeInMiliseconds) {
    Glob::engineMode = MODE_MATEHINT;
    // The position goes straight into the engine's own toolbox. The working board keeps what an
    // earlier call left, and `GetSideToMove` goes on answering for that.
    _playingEngine->toolbox.SetPosition(fen, len);
    const Move move = _playingEngine->GetMateHint(mateDepth, std::chrono::milliseconds(maxTimeInMiliseconds));
    return FinishSearch(move, "mate hint", fen, len);
}

// The engine gets its distance from the start separately from the board, so both must be set here
// before a search begins.
void Facade::ReplayForSearch(std::string_view fen, std::string_view len) {
    _toolbox->SetPosition(fen, len);
    _playingEngine->SetDepthFromStart(_toolbox->GetDistanceFromStart());
}

void Facade::ReportExpectedMove() const {
    if (!_isVerbose) {
        return;
    }
    const Move played = _toolbox->GetLastMove();
    _console->WriteLine("info string hint " + MoveToString(played) + " " +
                        MoveToString(_playingEngine->expectedMove));
    if (played == _playingEngine->expectedMove) {
        _console->WriteLine("info string Good!");
    }
}

std::uint64_t Facade::GetNodesSearched() const {
    // Counted in the engine's toolbox, not in the working one.
    return _playingEngine->toolbox.nodes;
}

std::string Facade::GetLastMoveString(std::string_view len) {
    return std::string(MoveRecord::LastMove(len));
}

std::optional<MoveObject> Facade::GetLastMoveAsObject(std::string_view fen, std::string_view len) {
    const std::string_view text = MoveRecord::LastMove(len);
    // A record without moves gives a text too short to be a move, and the answer comes before the
    // working board is touched.
    if (text.size() < MoveRecord::PlainMoveLength) {
        return std::nullopt;
    }
    _toolbox->SetPosition(fen, len);
    const Move move = _toolbox->GetLastMove();
    // The piece is read from the letter at the end of the text; 0 means that there was none.
    const int promoted = text.size() > MoveRecord::PlainMoveLength ? ParsePromotionLetter(text.back()) : 0;
    return MoveObject(GetFromSquare(move), GetToSquare(move), promoted);
}

std::vector<MoveObject> Facade::GetAvailableMoves(std::string_view fen, std::string_view len) {
    _toolbox->SetPosition(fen, len);
    std::vector<MoveObject> moves;
    for (const Move move : Arbiter::GetLegalMoves(_toolbox->board)) {
        // A pawn reaching the last rank has four legal moves between the same two squares. Keeping
        // the queen's leaves one entry for them.
        if (!IsPromotion(move) || GetPromotedPiece(move) == Piece::Queen) {
            moves.emplace_back(GetFromSquare(move), GetToSquare(move));
        }
    }
    return moves;
}

int Facade::GetSideToMove() const {
    return _toolbox->board.GetSideToMove();
}

std::vector<int> Facade::GetSquaresForKing(std::string_view fen, std::string_view len, int side) {
    _toolbox->SetPosition(fen, len);
    return KingSteps(_toolbox->board, side, false);
}

std::vector<int> Facade::GetSquaresNotForKing(std::string_view fen, std::string_view len, int side) {
    _toolbox->SetPosition(fen, len);
    return KingSteps(_toolbox->board, side, true);
}

void Facade::SetLevelStrength(std::string_view input) {
    // A false return means that the text was refused, and the default goes through the same
    // parser.
    if (!_playingEngine->levels.SetStrengthByString(input)) {
        _playingEngine->levels.SetStrengthByString(Levels::defaultLevelString);
    }
}

void Facade::SetLevelTime(std::string_view input) {
    if (!_playingEngine->levels.SetTimeByString(input)) {
        _playingEngine->levels.SetTimeByString(Levels::defaultTimeString);
    }
}

void Facade::SetHandcraftedLevels(bool) {
    _console->WriteLine("Using deprecated function SetHandcraftedLevels()");
}

void Facade::SetExceptions(bool val) {
    Glob::isUsingExceptions = val;
}

void Facade::SetVerbose() {
    // This flag turns on the report of the expected move, while the engine keeps its own setting
    // for the search's lines.
    _isVerbose = true;
    _playingEngine->SetVerbose();
}

std::vector<AnalysisInfo> Facade::AnalyseGame(int side, std::string_view movesString) {
    // The table lives only for this call; in the stepwise calls below the caller owns it.
    AnalysisTable table(movesString, side);
    return Analyser(*_playingEngine, *_toolbox)
        .AnalyseGame(table, WholeGameAnalysisDelta, AnalysisTargetErrors, *_console);
}

void Facade::AnalysisInit(AnalysisTable& table, std::string_view moveString, int sideToAnalyse) {
    table = AnalysisTable(moveString, sideToAnalyse);
}

int Facade::AnalysisGetLength(const AnalysisTable& table) const {
    return table.GetMoveCount();
}

// A new `Analyser` is made for each step, so the caller must pass the same table every time for
// the analysis to advance. The side given here is ignored, as `AnalysisInit` has already fixed it.
void Facade::AnalysisStep(AnalysisTable& table, int) {
    Analyser(*_playingEngine, *_toolbox).MakeAnalysisStep(table);
}

std::vector<AnalysisInfo> Facade::AnalysisFinalize(const AnalysisTable& table) {
    return FindErrors(table, StepwiseAnalysisDelta, AnalysisTargetErrors);
}

std::string Facade::BoardToString() const {
    std::string diagram;
    // Counts down so that the eighth rank is printed first and White's side is at the bottom; rank
    // index 7 gets the label 8.
    for (int rank = 7; rank >= 0; --rank) {
        for (int file = 0; file < 8; ++file) {
            // The braces append two characters, the piece's letter and a space; adding them with
            // `+` would give a number.
            diagram += {Piece::LetterOfPiece(_toolbox->board.GetPiece(Square::At(file, rank))), ' '};
        }
        diagram += "  " + std::to_string(rank + 1) + '\n';
    }
    return diagram + "\na b c d e f g h\n";
}

} // namespace Engine
