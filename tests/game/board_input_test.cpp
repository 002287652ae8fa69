/*
 * Sends presses, moves and releases straight to a board's input and checks which listener calls
 * come out, and in what order. Time moves only when a test advances its clock, so a hold lasts an
 * exact number of frames. The tests cover when a hold turns into a drag and how each press is
 * closed.
 */
#include "game/board_test.h"
#include "support/async.h"

namespace Chess::Testing {
namespace {

/// A board alone, with a listener that writes down what it hears, such as "press e2" or "drag off".
struct HeardBoard : IBoardInputListener {
    HeardBoard() { Input.SetListener(this); }

    QPointF At(const QString& square) const { return Board.GetTilePosition(Square(square)); }
    void OnTilePress(int tileIndex) override { Heard << "press " + Board.TileName(tileIndex); }
    void OnTileRelease(int tileIndex) override { Heard << "release " + Board.TileName(tileIndex); }
    void OnDrag(int tileIndex, QPointF) override { Heard << "drag " + Board.TileName(tileIndex); }
    void OnDragOutOfBounds() override { Heard << "drag off"; }
    void OnOutOfBoundsRelease() override { Heard << "release off"; }

    // The order of these members matters: the board is built on the clock, and Input refers into
    // the board.
    Clock Time{StartTime};
    BoardModel Board{Time};
    BoardInput& Input = *Board.Input();
    QStringList Heard;
};

struct BoardInputTest : testing::Test, HeardBoard {};

TEST_F(BoardInputTest, APenDragsOnceHeldAQuarterOfASecondAndAFingerInItsSixthFrame) {
    // At the clock's 16 ms frame a finger's ages sum to 16 + 32 + 48 + 64 + 80 = 240 ms in five frames.
    const struct {
        bool IsTouch;
        Duration HeldFor;
        bool IsDrag;
    } cases[] = {
        {false, 200ms, false}, {false, 240ms, false}, {false, 256ms, true},
        {false, 300ms, true},  {true, 80ms, false},   {true, 96ms, true},
    };
    for (const auto& [isTouch, heldFor, isDrag] : cases) {
        HeardBoard board;
        board.Input.Press(board.At("e2"), isTouch);
        board.Time.Advance(heldFor);
        const QStringList drag = isDrag ? QStringList{"drag e2"} : QStringList{};
        EXPECT_EQ(board.Heard, QStringList{"press e2"} + drag) << isTouch << " " << heldFor.count();
    }
}

TEST_F(BoardInputTest, LiftingStartsTheNextHoldFromNothing) {
    for (const bool isTouch : {true, false}) {
        // Both holds stop one frame short of a drag: 80 ms gives a finger a sum of 240, and a pen
        // has held for 240 ms. If a release or a cancel kept what had built up, the next press
        // would drag.
        const Duration almost = isTouch ? 80ms : 240ms;
        for (const auto* square : {"e2", "d2"}) {
            Input.Press(At(square), isTouch);
            Time.Advance(almost);
            Input.Release(At(square));
        }
        Input.Press(At("c2"), isTouch);
        Time.Advance(almost);
        Input.Cancel();
    }
    EXPECT_TRUE(Heard.filter("drag").isEmpty()) << Heard.join(", ").toStdString();
}

TEST_F(BoardInputTest, EachPressHasOneReleaseAndADragReportsEveryMoveUntilIt) {
    Input.Release(At("e2"));
    Input.Press({4.5, -1});
    Input.Release(At("e2"));
    Input.Press(At("e2"));
    // A second press without a release closes the first with "release off". The earlier press off
    // the board is not heard, and neither is the release that follows it.
    Input.Press(At("g1"));
    Time.Advance(1s);
    Input.Move(At("f3"));
    Input.Move({9, 3});
    Input.Release(At("f3"));
    Input.Release(At("f3"));
    Input.Cancel();
    Input.Move(At("e4"));
    Time.Advance(1s);
    EXPECT_THAT(Heard, ElementsAre("press e2", "release off", "press g1", "drag g1", "drag f3", "drag off",
                                   "release f3"));
}

TEST_F(BoardInputTest, AQuickSwipeIsAPressAndAReleaseWithNoDrag) {
    Input.Press(At("e2"), true);
    // After 64 ms the finger's ages sum to 16 + 32 + 48 + 64 = 160, too little for a drag, so
    // these moves go unreported. The wait after the release shows that the hold has ended.
    for (const auto* square : {"e3", "e4"}) {
        Time.Advance(32ms);
        Input.Move(At(square));
    }
    Input.Release(At("e4"));
    Time.Advance(1s);
    EXPECT_THAT(Heard, ElementsAre("press e2", "release e4"));
}

} // namespace
} // namespace Chess::Testing
