/*
 * Drives a board that knows no chess rules of its own here, but accepts the moves on a list it is
 * given. The fixture sets up the pieces and the list and writes the view's signals to Heard, in
 * order. Tests tap or drag squares, then compare Heard, the drawn pieces and the image names of
 * the marks.
 */
#include "game/board_test.h"
#include "game/move_list_board/chess_board_view.h"

namespace Chess::Testing {
namespace {

struct MoveListBoard : BoardTest {
    MoveListBoard() {
        // Both are pawns, yet the list lets the one on g1 go to f3. What counts is the list, not
        // how a piece moves.
        for (const auto* square : {"e2", "g1"}) {
            View->AddPiece(PlayerColor::White, Pawn, Square(square), 0);
        }
        View->AddPiece(PlayerColor::Black, Queen, Square("d8"), 0);
        Online::MovesList list;
        for (const QString code : {"e2e3", "e2e4", "g1f3"}) {
            list.Moves.push_back({code, {{.FieldIndex = {Square(code), Square(code.mid(2))}}}});
        }
        View->UpdateAvailableMoves(list, true);
        // An update without a list must keep the moves given before, since the tests go on to play
        // them.
        View->UpdateAvailableMoves(std::nullopt, true);
        View->SetBoardInteractable(true);
        QObject::connect(View.get(), &ChessBoardView::OnMoveRequested,
                         [this](const auto& move) { Heard << move.Code; });
        QObject::connect(View.get(), &ChessBoardView::OnWrongSelection, [this] { Heard << "wrong"; });
        QObject::connect(View.get(), &ChessBoardView::OnNonInteractableBoardPressed,
                         [this] { Heard << "disabled"; });
        QObject::connect(View.get(), &ChessBoardView::OnPieceMoved, [this] { Heard << "moved"; });
        // The view hands over the path of a selected piece and the marks are set from here; a user
        // of the view has to do the same.
        QObject::connect(View.get(), &ChessBoardView::OnPieceSelected,
                         [this](const auto& path) { View->MarkMoveFields(path); });
    }
    void Drag(const QString& from, QPointF to) {
        Board.Input()->Press(Board.GetTilePosition(Square(from)));
        // One frame past the threshold makes sure the hold has become a drag. The piece is still
        // held on return, so the caller decides how it ends.
        Advance(GestureRecognizer::HoldTimeThreshold + Clock::FrameInterval);
        Board.Input()->Move(to);
    }

    std::unique_ptr<ChessBoardView> View = std::make_unique<ChessBoardView>(Get<GameServices>());
    BoardModel& Board = View->Board();
    QStringList Heard;
};

TEST_F(MoveListBoard, OnlyAListedMoveIsRequested) {
    // The first e4 is wrong because nothing is selected. The miss on h5 keeps e2 selected, so the
    // next e4 is a move, which clears the selection and makes e3 wrong.
    for (const auto* square : {"e4", "e2", "h5", "e4", "e3"}) {
        Tap(Board, square);
    }
    View->SetRotation(PlayerColor::Black);
    // With Black at the bottom, f3 is third from the left and third from the top, so its centre is
    // at 2.5, 2.5.
    Drag("g1", {2.5, 2.5});
    Board.Input()->Release({2.5, 2.5});
    View->SetBoardInteractable(false);
    Tap(Board, "e2");
    EXPECT_THAT(Heard, ElementsAre("wrong", "wrong", "e2e4", "wrong", "g1f3", "disabled"));
}

TEST_F(MoveListBoard, ARequestedMoveTakesTheMarksOfItsSelectionAndOfTheHintAway) {
    Tap(Board, "e2");
    EXPECT_EQ(MarkAt(Board, "e4"), "path");
    Tap(Board, "e4");
    // Joining the names checks three squares at once: one mark is left among them, so both path
    // marks are gone.
    EXPECT_EQ(MarkAt(Board, "e2") + MarkAt(Board, "e3") + MarkAt(Board, "e4"), "available_piece");
    View->ShowHintMove({Square("g1"), Square("f3")});
    EXPECT_EQ(MarkAt(Board, "f3"), "hint_path");
    Tap(Board, "f3");
    EXPECT_THAT(Heard, ElementsAre("e2e4", "g1f3"));
    EXPECT_EQ(MarkAt(Board, "g1") + MarkAt(Board, "f3"), "available_piece");
}

TEST_F(MoveListBoard, ADragThatEndsOffTheBoardOrIsCutShortKeepsTheSelection) {
    const QString before = ShownPosition(Board);
    Drag("e2", {3, 3});
    EXPECT_NE(ShownPosition(Board), before);
    Board.Input()->Release({9, 3});
    EXPECT_EQ(ShownPosition(Board), before);

    Drag("e2", {3, 3});
    // Disabling the board in the middle of a drag puts the piece back at once but keeps it
    // selected, so the tap on e3 below completes e2e3 without a new tap on e2.
    View->SetBoardInteractable(false);
    EXPECT_EQ(ShownPosition(Board), before);
    View->SetBoardInteractable(true);
    Tap(Board, "e3");
    EXPECT_THAT(Heard, ElementsAre("e2e3"));

    Board.Input()->Press(Board.GetTilePosition(Square("h5")));
    EXPECT_EQ(MarkAt(Board, "h5"), "wrong");
    Board.Input()->Release({9, 3});
    EXPECT_EQ(MarkAt(Board, "h5"), "");
}

TEST_F(MoveListBoard, TheOpponentsCaptureLandsAndIsMarkedOnThePlayersTurn) {
    View->MovePiece(Square("d8"), Square("g1"), [&] { View->RemovePiece(Square("g1"), true); }, true);
    Advance(2s);
    EXPECT_THAT(Heard, ElementsAre("moved"));
    // The queen on g1 comes before the pawn on e2 in square order. The captured pawn is gone and
    // there is no '?', so the queen is at rest.
    EXPECT_EQ(ShownPosition(Board).remove('.'), "qP");
    View->UpdateBoardMarker(true, true);
    EXPECT_EQ(MarkAt(Board, "d8"), "");
    View->UpdateBoardMarker(true, false);
    EXPECT_EQ(MarkAt(Board, "d8"), "opponent_move_start");
    EXPECT_THROW(View->MovePiece(Square("d8"), 0, {}, true), std::out_of_range);
}

TEST_F(MoveListBoard, StrongerMarksCoverWeakerOnesAndOnlyTheCheckOutlastsTheTurn) {
    EXPECT_EQ(MarkAt(Board, "e2"), "available_piece");
    // 64 is one past the last square and must do no harm. On e3 the path then covers the check,
    // and the check shows again once the hint takes the path away.
    View->SetInCheckFields({Square("e2"), Square("e3"), 64});
    EXPECT_EQ(MarkAt(Board, "e2"), "check");
    Tap(Board, "e2");
    EXPECT_EQ(MarkAt(Board, "e3"), "path");
    View->ShowHintMove({Square("e2"), Square("e4")});
    EXPECT_EQ(MarkAt(Board, "e3"), "check");
    EXPECT_EQ(MarkAt(Board, "e4"), "hint_path");
    View->UpdateBoardMarker(false, false);
    EXPECT_EQ(MarkAt(Board, "e2") + MarkAt(Board, "e4") + MarkAt(Board, "g1"), "check");

    View->MarkMoveFields({Square("g1"), Square("f3")}, true);
    Tap(Board, "g1");
    EXPECT_EQ(MarkAt(Board, "g1") + MarkAt(Board, "f3"), "start");
}

TEST_F(MoveListBoard, TwoIndicatorsShareASquare) {
    // Both moves end on f3, so the two icons need different offsets to stay visible.
    View->SetBoardAnalysisMarkings(MoveOf("e2f3"), MoveOf("g1f3"), " BLUNDERED MATE IN 2");
    const BoardOverlays& overlays = Board.Overlays();
    EXPECT_NE(overlays.BestMoveIndicator.Offset, overlays.PlayerMoveIndicator.Offset);
    EXPECT_TRUE(overlays.PlayerMoveIndicator.Icon.contains("mate_danger"));
    View->ClearMarkedFields();
    EXPECT_EQ(overlays, BoardOverlays());
}

} // namespace
} // namespace Chess::Testing
