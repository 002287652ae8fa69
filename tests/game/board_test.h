#pragma once

#include "account_support/player_data.h"
#include "game/board/board_model.h"
#include "game/model/classic_game.h"
#include "game/module.h"
#include "game/saved_game/game_preference_manager.h"
#include "ui_support/screen_test.h"

namespace Chess::Testing {

using namespace Chess::Game;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto StartFen = ChessBoardConfig::CLASSIC_BOARD;

/// "e2" is 12.
int Square(const QString& name);
MoveObject MoveOf(const QString& text);
void Tap(BoardModel& board, const QString& square);
/// The file name of the square's mark, such as "path"; empty for none.
QString MarkAt(const BoardModel& board, const QString& square);
/// A letter for each square from a1 on, of the piece that is drawn at rest there. Any other piece adds a '?'.
QString ShownPosition(BoardModel& board);
QString EnginePosition(const QString& fen, const QString& len);

/// A real game whose searches a test may replace.
struct ScriptedGame : ClassicGame {
    using ClassicGame::ClassicGame;
    using Search = std::function<Task<MoveObject>()>;

    Search Cpu;
    Search Hint;
    int CpuSearches = 0;

    /// The engine answers with these moves, in order.
    void WillReply(QStringList moves);
    Task<MoveObject> CpuMoveSearch() override;
    Task<MoveObject> HintSearch() override { return Hint ? Hint() : ClassicGame::HintSearch(); }
};

struct BoardTest : ScreenTest {
    BoardTest();

    void Save(const QString& fen, const QString& len = {}, PlayerColor color = PlayerColor::White,
              int level = 1);
    /// Opens the saved game, as its screen would. With replies given, no real search runs.
    ScriptedGame& Open(std::optional<QStringList> replies = QStringList());
    /// Taps the move's squares; what follows waits for time to pass.
    void TapMove(const QString& move);
    /// Also lets the piece land and a scripted answer be played.
    void Play(const QString& move);
    void ExpectBoardInStep();
    QStringList TakeSounds() { return std::exchange(Fakes.Audio.Played, {}); }

    std::unique_ptr<ScriptedGame> TheGame;
    int EndingCount = 0;
    int Proposals = 0;
};

/// Counts the errors that nobody caught, in place of failing the test.
struct ExpectedErrors {
    int Count = 0;
    UnhandledErrorHandler Outer = SetUnhandledErrorHandler([this](auto) { ++Count; });
    ~ExpectedErrors() { SetUnhandledErrorHandler(Outer); }
};

Task<MoveObject> FailingSearch();

} // namespace Chess::Testing
