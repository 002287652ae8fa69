/*
 * Lets board tests write squares and moves as text, play them by taps and compare what is drawn
 * with what the engine holds. A test saves a position, opens a game from it and then taps moves,
 * while scripted replies stand in for the search. Both sides of the comparison are strings with
 * one letter per square from a1 to h8.
 */
#include "game/board_test.h"

#include <QFileInfo>

namespace Chess::Testing {
namespace {

QChar Letter(PlayerColor color, int kind) {
    return QChar((color == PlayerColor::White ? "PNBRQK" : "pnbrqk")[kind]);
}

} // namespace

int Square(const QString& name) {
    return (name[1].unicode() - '1') * 8 + name[0].unicode() - 'a';
}

// "a2a1N" becomes 8, 0 and 1. Square reads just the first two characters, so the rest of the text
// may follow them. Without a fifth letter the piece is 0.
MoveObject MoveOf(const QString& text) {
    return {Square(text), Square(text.mid(2)), text.size() > 4 ? int(QString("PNBRQ").indexOf(text[4])) : 0};
}

void Tap(BoardModel& board, const QString& square) {
    board.Input()->Press(board.GetTilePosition(Square(square)));
    board.Input()->Release(board.GetTilePosition(Square(square)));
}

QString MarkAt(const BoardModel& board, const QString& square) {
    return QFileInfo(board.Paints()[Square(square)].Image).baseName();
}

QString ShownPosition(BoardModel& board) {
    QString position(64, '.');
    for (int tile = 0; tile < 64; ++tile) {
        const ChessPiece* piece = board.PieceAt(tile);
        if (piece && piece->Position() == board.GetTilePosition(tile) && !piece->IsRaised()) {
            position[tile] = Letter(piece->GetPieceColor(), piece->GetPieceIndex());
        }
    }
    // With 32 pieces and one in flight, 31 letters are set and one '?' is added. The string is
    // then 65 long and cannot equal an engine position.
    return position + QString(board.Pieces()->rowCount() - (64 - position.count('.')), '?');
}

QString EnginePosition(const QString& fen, const QString& len) {
    static Engine::Facade facade;
    QString position(64, '.');
    for (const MoveAction& action : facade.SetPosition(fen.toStdString(), len.toStdString(), false)) {
        if (action.actionType == ActionType::ACTION_ADD) {
            position[action.GetFirstSquare()] = Letter(ColorOf(action.GetColor()), action.GetPiece());
        }
    }
    return position;
}

void ScriptedGame::WillReply(QStringList moves) {
    Cpu = [moves, never = Completion<MoveObject>()]() mutable {
        // Once the moves run out, the search waits on a completion that nobody completes, so the
        // opponent stays thinking. An empty list does this from the first search.
        return moves.isEmpty() ? never.Wait() : CompletedTask(MoveOf(moves.takeFirst()));
    };
}

Task<MoveObject> ScriptedGame::CpuMoveSearch() {
    ++CpuSearches;
    return Cpu ? Cpu() : ClassicGame::CpuMoveSearch();
}

Task<MoveObject> FailingSearch() {
    // This makes the function a coroutine. Without it the throw would leave the call itself,
    // before the caller had a task.
    co_await CompletedTask();
    throw std::runtime_error("The search failed");
}

BoardTest::BoardTest() {
    Use(RegisterTestPlayerData);
    Use(RegisterGame);
    Use(RegisterPaidActions);
}

void BoardTest::Save(const QString& fen, const QString& len, PlayerColor color, int level) {
    auto& saved = Get<GamePreferenceManager>();
    saved.SetNewGamePreferences();
    saved.Game = {fen, len};
    saved.SetPlayerColor(color);
    saved.SetCPULevel(level);
    saved.SavePreferences();
}

ScriptedGame& BoardTest::Open(std::optional<QStringList> replies) {
    TheGame = Make<ScriptedGame>();
    // The replies and the connections must be in place before StartGame, because the opponent may
    // have the first move.
    if (replies) {
        TheGame->WillReply(*replies);
    }
    QObject::connect(&TheGame->Ending(), &GameEndingLogic::endGameEvent, [this] { ++EndingCount; });
    for (const auto proposal : {&GameEventsComponent::gameDrawRepetitionProposalEvent,
                                &GameEventsComponent::gameDraw50MovesProposalEvent}) {
        QObject::connect(&TheGame->Events(), proposal, [this] { ++Proposals; });
    }
    TheGame->StartGame();
    return *TheGame;
}

void BoardTest::TapMove(const QString& move) {
    Tap(TheGame->Board(), move);
    Tap(TheGame->Board(), move.mid(2));
    if (move.size() > 4) {
        TheGame->ContinuePromotionWithFigure(MoveOf(move).promotedPiece);
    }
}

void BoardTest::Play(const QString& move) {
    TapMove(move);
    Advance(6s);
}

void BoardTest::ExpectBoardInStep() {
    // A piece that is raised or still flying makes this fail, so let the moves finish first.
    EXPECT_EQ(ShownPosition(TheGame->Board()), EnginePosition(TheGame->InitialFen(), TheGame->GetLen()))
        << TheGame->GetLen().toStdString();
}

} // namespace Chess::Testing
