/*
 * Plays on the board with mouse, finger and named items, and checks the moves recorded, the gold
 * spent and what is shown. The tests reach a board in two ways: OpenGame() stores a saved game and
 * loads the board scene, which plays it against the computer, while Show() hands a board made by
 * the test to the same view. In played games a test acts, then waits for an exact ply count before
 * it acts again, because the computer's reply comes later. The fixture starts the game in its
 * constructor, so each test begins with it running.
 */
#include "account/module.h"
#include "account/wallet/wallet.h"
#include "account_support/player_data.h"
#include "board_host/board_host_view_model.h"
#include "game/clocks/turn_timer.h"
#include "game/module.h"
#include "game/move_list_board/chess_board_view.h"
#include "game/panels/matching_player_panel.h"
#include "game/panels/starting_side_choice_panel.h"
#include "game/promotion/promotion_dialog_logic.h"
#include "game/saved_game/game_preference_manager.h"
#include "journey_support/journey.h"
#include "ui/framework/navigation/scene_manager.h"
#include "ui/framework/view/view_catalog.h"
#include "ui/framework/window/game_window.h"

#include <QQuickItem>
#include <QTest>

namespace Chess::Testing {
namespace {

using namespace Chess::Game;

constexpr auto StartFen = ChessBoardConfig::CLASSIC_BOARD;

struct BoardJourney : Journey {
    BoardJourney() {
        // Set before Start(), so that the services are already replaced when the game comes up.
        // Offer then records which currency the game ran out of.
        ReplaceServices = [this](Services& services) {
            services.AddExisting<Accounts::IOutOfCurrencyOffer>(Offer);
            RegisterPaidActions(services);
            AddView<BoardHostViewModel>(services);
            AddPlainView(services, "PanelsHostView");
        };
        Start();
    }

    // The scene takes its game from the preferences, so position, moves, side and level must all
    // be stored before LoadScene(). An empty len means that no move has been played.
    void OpenGame(const QString& fen, const QString& len = {}, PlayerColor color = PlayerColor::White,
                  int level = 1) {
        auto& saved = Get<GamePreferenceManager>();
        saved.Game = {fen, len};
        saved.SetPlayerColor(color);
        saved.SetCPULevel(level);
        Get<SceneManager>().LoadScene("BoardHostView");
    }
    // Only a pointer is registered, so the board has to outlive the scene, and it must be
    // registered before the scene opens.
    void Show(BoardModel& board) {
        Get<BundleRegistry>().Register<BoardHostViewModel>(&board);
        Open("scene", "BoardHostView");
    }
    ClassicGame& TheGame() { return Get<BoardHostViewModel>().CurrentGame(); }
    // Plies count both sides. A White player waits for 2, 4, 6, each being a move and its reply; a
    // Black player waits for 1, 3. The state is checked too, since the count alone doesn't say
    // that the player may move.
    void WaitForTurnAfter(int plies) {
        WaitUntil(
            [&] { return TheGame().PlyCount() == plies && TheGame().IsInState<PlayerTurnGameState>(); });
    }
    int Gold() { return Get<Accounts::Wallet>().Balance().Gold; }
    // A transaction takes a difference, not a balance: with 150 in the wallet, SetGold(599)
    // commits 449.
    void SetGold(int gold) { Get<Accounts::Wallet>().CreateTransaction({gold - Gold(), 0}).Commit(); }
    QPointF PlaceOf(const QString& name) { return Item(name).mapToScene({}); }

    FakeOutOfCurrencyOffer Offer;
};

TEST_F(BoardJourney, TapsASwipeAndAHeldDragEachMoveAndADropOffTheBoardDoesNot) {
    OpenGame(StartFen);
    Drag("square_e2", "hintButton");
    // A move wrongly accepted would need time to appear, so the empty list is checked only after a
    // pause.
    Advance(2s);
    EXPECT_EQ(TheGame().GetLen(), "");

    Tap("square_g1");
    Screenshot("board_selection");
    EXPECT_GT(Property("piece_white_knight_g1", "z").toReal(), Property("piece_white_pawn_g2", "z").toReal())
        << "the selected knight pulses over its neighbours";
    Tap("square_f3");
    WaitForTurnAfter(2);
    Drag("square_a2", "square_a3");
    WaitForTurnAfter(4);
    // The rook can go to g1 because the knight left that square with the first move.
    Press("square_h1");
    Advance(300ms);
    EXPECT_TRUE(IsShown("dragTarget"));
    MoveTo("square_g1");
    Screenshot("board_drag");
    Release();
    WaitForTurnAfter(6);
    EXPECT_THAT(TheGame().GetLen().toStdString(), testing::MatchesRegex("g1f3 .* a2a3 .* h1g1 .*"));
}

TEST_F(BoardJourney, AFingerPicksAPieceUpSoonerThanTheMouseAndItsSwipeMovesToo) {
    OpenGame(StartFen);
    WaitForTurnAfter(0);
    Press("square_g1");
    // The same 150 ms are too short for the mouse here and long enough for the finger below; the
    // mouse needed no more than 300 ms in the test before.
    Advance(150ms);
    EXPECT_FALSE(IsShown("dragTarget")) << "The mouse is held as long as a pen";
    Release();

    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Each call makes a new sequence that sends its event when it is destroyed, at the end of the
    // statement. Press, move and release therefore arrive as separate events.
    const auto touch = [&] { return QTest::touchEvent(&Game().Window(), screen.get()); };
    const auto centre = [&](const QString& name) {
        const QQuickItem& square = Item(name);
        return square.mapToScene({square.width() / 2, square.height() / 2}).toPoint();
    };
    touch().press(0, centre("square_e2"));
    Advance(150ms);
    EXPECT_TRUE(IsShown("dragTarget"));
    touch().move(0, centre("square_e4"));
    touch().release(0, centre("square_e4"));
    WaitForTurnAfter(2);
    // No pause after the press this time, so this is a swipe and not a held drag.
    touch().press(0, centre("square_d2"));
    touch().move(0, centre("square_d4"));
    touch().release(0, centre("square_d4"));
    WaitForTurnAfter(4);
    EXPECT_THAT(TheGame().GetLen().toStdString(), testing::MatchesRegex("e2e4 .* d2d4 .*"));
}

TEST_F(BoardJourney, BlackSitsAtTheBottomAndBuysAHintAndAnUndo) {
    // 599 - 149 = 450 pays for one hint and one undo. The 149 left don't buy a second hint, so the
    // last tap opens the offer for gold.
    SetGold(599);
    OpenGame(StartFen, {}, PlayerColor::Black);
    Wait("thinking");
    WaitForTurnAfter(1);
    // Seen from Black's side h1 is at the top left and a8 at the bottom right, as y grows
    // downwards.
    EXPECT_LT(PlaceOf("square_h1").x(), PlaceOf("square_a8").x());
    EXPECT_LT(PlaceOf("square_h1").y(), PlaceOf("square_a8").y());

    Tap("hintButton");
    WaitUntil([&] { return TheGame().CurrentPlayer().BestMove().has_value(); });
    Screenshot("board_black_hint");
    // After a hint, one tap on the target square is enough to play the move.
    Tap("square_" + TheGame().Board().TileName(TheGame().CurrentPlayer().BestMoveTargetTileIndex()));
    WaitForTurnAfter(3);
    // The undo takes back the reply and the player's own move, from 3 plies to 1.
    Tap("undoButton");
    WaitForTurnAfter(1);
    EXPECT_EQ(Gold(), 149);
    Tap("hintButton");
    EXPECT_THAT(Offer.Opened, testing::ElementsAre("gold"));
}

TEST_F(BoardJourney, APawnTakesAndBecomesTheKnightThatWasSelectedWhenThePopupClosed) {
    OpenGame("r3k3/1P5p/8/8/8/8/8/4K3 w - - 0 1");
    Press("square_b7");
    Advance(300ms);
    MoveTo("square_a8");
    Release();
    // The pawn waits where it was dropped, over the finger, until it flies on.
    BoardModel& board = TheGame().Board();
    // Tiles count from a1 by rows of eight: b7 is 6 * 8 + 1 = 49 and a8 is 7 * 8 = 56. The board
    // still has the pawn on 49 while it is drawn at 56, shifted by the drag offset.
    const QPointF dropped =
        board.PieceAt(49)->Position() - board.GetTilePosition(56) - ChessPiece::DragOffset;
    EXPECT_LT(std::hypot(dropped.x(), dropped.y()), 0.1);
    Tap("promoteTo_knight");
    Screenshot("board_promotion");
    Tap("PawnPromotionPopupView/closeButton");
    // The burst must be seen first; waiting only for its end could succeed before it has begun.
    Wait("captureBurst");
    WaitGone("captureBurst");
    EXPECT_TRUE(TheGame().GetLen().startsWith("b7a8N"));
}

TEST_F(BoardJourney, TheScreenStaysLiveAndCanBeLeftWhileTheStrongestLevelThinks) {
    OpenGame(ChessBoardConfig::TEST_CHECK, {}, PlayerColor::Black, 10);
    // The driver would wait for the search; this doesn't.
    const double faintest = Property("dot0", "opacity").toDouble();
    Time.Advance(200ms);
    EXPECT_GT(Property("dot0", "opacity").toDouble(), faintest);
    Get<SceneManager>().LoadScene("PanelsHostView");
    // Time for a late result of the abandoned search to arrive. The stored moves must stay empty.
    Advance(5s);
    EXPECT_EQ(Get<GamePreferenceManager>().Game.LEN, "");
}

TEST_F(BoardJourney, ASkinIsPreviewedAndBoughtAndThenEveryBoardShowsIt) {
    // Exactly the price of skin 4, so the purchase leaves 0.
    SetGold(2000);
    Open("scene", "PanelsHostView");
    Tap("skinsPager/nextButton");
    Tap("skinsPager/nextButton");
    Advance(1s);
    Tap("skin_4");
    WaitForText("tryButton", "Try for free");
    Screenshot("skin_preview");
    Tap("buyButton");
    WaitUntil([&] { return Gold() == 0; }, "the purchase");
    // The dialog stays as it was: the screen that owns the picker moves on.
    EXPECT_TRUE(IsShown("buyButton"));
    Tap("SkinPreviewDialogView/closeButton");
    WaitGone("previewBoard");

    OpenGame(StartFen);
    EXPECT_EQ(TheGame().Board().GetSkin().SkinId, 4);
    // A board made after the purchase takes the skin by itself, without being told of it.
    EXPECT_EQ(ChessBoardView(Get<GameServices>()).Board().GetSkin().SkinId, 4);
}

TEST_F(BoardJourney, ThePanelsAroundABoardAnswer) {
    ClassicGame game(Get<ClassicGameServices>());
    PromotionDialogLogic promotion(game);
    const auto timer = Game().All().Make<TurnTimer>();
    const auto card = Game().All().Make<MatchingPlayerPanel>();
    Open("scene", "PanelsHostView");
    QQuickItem& host = Item("PanelsHostView");
    // The host gets plain pointers and owns none of these objects; the test keeps them.
    host.setProperty("promotion", QVariant::fromValue(&promotion));
    host.setProperty("timer", QVariant::fromValue(timer.get()));
    host.setProperty("card", QVariant::fromValue(card.get()));
    card->UpdateAvatarView(MatchingPlayer{7, "Ada", "PL"}, 1200);
    timer->SetRemainingSeconds(9);
    timer->Show();
    WaitForText("clockText", "00:09");
    EXPECT_EQ(Item("whiteBar").height(), 140);

    Tap("playBlack");
    EXPECT_EQ(Get<StartingSideChoicePanel>().SelectedPlayerColor(), PlayerColor::Black);
    Tap("figure_3");
    EXPECT_EQ(promotion.Figure(), Rook);
    Tap("skinsPager/nextButton");
    Tap("skinsPager/nextButton");
    Tap("drawButton");
    Screenshot("board_panels");
    Tap("answerDraw");
    WaitGone("answerDraw");

    Tap("chatButton");
    Tap("emote_2");
    Screenshot("board_emotes");
    EXPECT_TRUE(IsShown("emote_2/notEnoughCashView"));
    WaitGone("notEnoughCashView", 3s);
}

TEST_F(BoardJourney, TheSameItemShowsAnAnalysisAndAMapOfTenSquares) {
    ChessBoardView view(Get<GameServices>(), SkinSource::Practice);
    // The loop index is both figure and file: the six kinds of piece stand on 0 to 5 for White and
    // on 56 to 61 for Black.
    for (int file = 0; file < 6; ++file) {
        view.AddPiece(PlayerColor::White, file, file, 0);
        view.AddPiece(PlayerColor::Black, file, 56 + file, 0);
    }
    Show(view.Board());
    view.SetBoardAnalysisMarkings({1, 18}, {3, 59}, " ERROR");
    view.SetSquaresNotForKing({13, 14}, true);
    view.SetInCheckFields({61});
    Wait("boardFirstArrow");
    Wait("boardPlayerMoveIndicator");
    Screenshot("board_analysis");

    // This layout counts from the top left in rows of ten: a10 is 0 and c9 is 1 * 10 + 2 = 12. The
    // pictures are sized after the change, so that the list has an entry for each tile of the new
    // board.
    view.Board().SetLayout({10, true});
    view.AddPiece(PlayerColor::Black, Knight, 0, 0);
    QStringList pictures(view.Board().TileCount());
    pictures[12] = "gold_pile";
    view.Board().SetFieldPictures(pictures);
    // The move needs to be on offer before it can be made on the board. The request then carries
    // its code, "jump", and not the squares.
    view.UpdateAvailableMoves(Online::MovesList{{{"jump", {{.FieldIndex = {0, 12}}}}}}, true);
    view.SetBoardInteractable(true);
    QString requested;
    QObject::connect(&view, &ChessBoardView::OnMoveRequested,
                     [&](const auto& move) { requested = move.Code; });
    Move("a10c9");
    Screenshot("board_map");
    EXPECT_EQ(requested, "jump");
}

} // namespace
} // namespace Chess::Testing
