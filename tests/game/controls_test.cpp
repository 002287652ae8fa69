/*
 * Checks the controls around a game: the paid hint and undo, their badges, buttons that follow the
 * state of the game, the promotion popup, the turn timers and the card of a matched player. Most
 * tests open a saved game with scripted replies, act, and advance a fake clock to let flights and
 * animations pass. Gold, sounds, vibrations and events are read back from the wallet and the
 * fakes.
 */
#include "account/wallet/wallet.h"
#include "core/player/storages.h"
#include "game/board_test.h"
#include "game/clocks/turn_timers.h"
#include "game/controls/actions_controller.h"
#include "game/controls/game_button_interactability.h"
#include "game/panels/matching_player_panel.h"
#include "game/promotion/pawn_promotion_popup_view_model.h"

namespace Chess::Testing {
namespace {

struct PaidButtons : BoardTest {
    // The balance is set before the game opens, and the controllers come last because they need
    // the game. After these two moves it is White's turn, and a hint is answered at once with
    // g1f3.
    void OpenWith(int gold, QStringList replies = {}) {
        SetBalance(*this, {gold, 0});
        Save(StartFen, "e2e4 e7e5");
        Open(replies).Hint = [] { return CompletedTask(MoveOf("g1f3")); };
        Hint = Make<HintController>(*TheGame);
        Undo = Make<UndoController>(*TheGame);
    }
    int Gold() { return Get<Accounts::Wallet>().Balance().Gold; }

    // As members of the derived fixture these are destroyed before TheGame in the base, which they
    // were built on.
    std::unique_ptr<HintController> Hint;
    std::unique_ptr<UndoController> Undo;
};

TEST_F(PaidButtons, AHintCosts150AndAnUndo300AndThenTheOfferOpens) {
    OpenWith(599, {"b8c6"});
    Hint->OnClick();
    // Asking again while the hint is showing costs nothing: 599 - 150 = 449. The undo then leaves
    // 449 - 300 = 149, one short of another hint, so the offer opens until 1 gold is added.
    Hint->OnClick();
    EXPECT_EQ(Gold(), 449);
    EXPECT_EQ(MarkAt(TheGame->Board(), "f3"), "hint_path");
    Tap(TheGame->Board(), "f3");
    Advance(6s);

    Undo->OnClick();
    Advance(6s);
    EXPECT_EQ(Gold(), 149);
    // One undo takes back the player's move and the reply to it.
    EXPECT_EQ(TheGame->GetLen(), "e2e4 e7e5");
    EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"game_cpu_hint", "game_cpu_undo"}));

    Hint->OnClick();
    EXPECT_THAT(Get<FakeOutOfCurrencyOffer>().Opened, ElementsAre("gold"));
    Get<Accounts::Wallet>().CreateReward({1, 0}).Commit();
    Hint->OnClick();
    EXPECT_EQ(Gold(), 0);
}

TEST_F(PaidButtons, NothingIsChargedWhileTheGameWouldRefuse) {
    OpenWith(1000);
    TapMove("g1f3");
    // At 0 ms the piece is still flying, and after 1000 ms the opponent is thinking, without end
    // because no replies were given. Both must block the buttons and the charge.
    for (const Duration wait : {0ms, 1000ms}) {
        Advance(wait);
        EXPECT_FALSE(Hint->IsUsable() || Undo->IsUsable());
        Hint->OnClick();
        Undo->OnClick();
    }
    EXPECT_EQ(Gold(), 1000);
}

TEST_F(PaidButtons, AHintThatFailsOrComesTooLateIsRefunded) {
    OpenWith(150);
    // The failed search reports an error that nobody catches, which would fail the test without
    // this.
    const ExpectedErrors errors;
    TheGame->Hint = FailingSearch;
    Hint->OnClick();
    EXPECT_EQ(Gold(), 150);
    EXPECT_TRUE(Hint->IsUsable());

    const Completion<MoveObject> slow;
    TheGame->Hint = [&] { return slow.Wait(); };
    Hint->OnClick();
    // The price is taken when the search starts. The game then ends before the answer arrives, so
    // the hint is useless and the 150 goes back.
    EXPECT_EQ(Gold(), 0);
    TheGame->LoseGameAction({});
    slow.TrySetResult(MoveOf("g1f3"));
    EXPECT_EQ(Gold(), 150);
    EXPECT_TRUE(TheGame->IsGameOver());
}

TEST_F(PaidButtons, AFreeTryOutlastsTheTurnsAndIsGoodOnce) {
    OpenWith(0, {"b8c6"});
    // Asked for before there is a move to take back, the free try has to last until the undo
    // below. With no gold, the state is NoMore once it is used.
    Undo->TryForFree();
    Play("g1f3");
    Undo->OnClick();
    Advance(6s);
    EXPECT_EQ(TheGame->GetLen(), "e2e4 e7e5");
    EXPECT_EQ(Undo->State(), ActionsState::NoMore);
}

TEST_F(PaidButtons, TheBadgeStaysHiddenAndReadiesItsPlusSignWhenGoldRunsOut) {
    OpenWith(0);
    const HintBadge& badge = *Hint->Badge();
    EXPECT_EQ(Hint->State(), ActionsState::NoMore);
    EXPECT_EQ(badge.Counter(), "+");
    EXPECT_EQ(badge.FontSize(), HintBadge::PlusSignFontSize);
    // The plus sign is already in place although the badge is hidden.
    EXPECT_FALSE(badge.IsAvailable() || badge.IsVisible());
    EXPECT_TRUE(badge.IsInteractable());

    Get<Accounts::Wallet>().CreateReward({1000, 0}).Commit();
    EXPECT_EQ(Hint->State(), ActionsState::Limited);
    TapMove("g1f3");
    EXPECT_FALSE(Hint->Badge()->IsInteractable()) << "pale while the piece flies";
}

TEST(HintBadges, ACounterPicksItsBackgroundAndFitsItself) {
    struct Case {
        int Value;
        QString Counter;
        bool IsAvailable;
    };
    for (const Case& c : {Case{0, "0", false}, Case{3, "3", true}, Case{-1, "-1", false}}) {
        HintBadge badge;
        // The plus sign sets a fixed font size, so starting from it shows that SetValue brings
        // back 0.
        badge.ShowPlusSign();
        badge.SetValue(c.Value);
        EXPECT_EQ(badge.Counter(), c.Counter);
        EXPECT_EQ(badge.IsAvailable(), c.IsAvailable) << c.Value;
        EXPECT_EQ(badge.FontSize(), 0) << "fits itself again after a plus sign";
    }
}

TEST_F(BoardTest, AGameButtonWaitsForFlightsAndOptionallyForTheEnd) {
    Save(StartFen);
    auto& game = Open(QStringList{"e7e5", "b8c6"});
    // The second argument decides whether the end of the game also disables the button, which is
    // why resign and review differ at the end.
    GameButtonInteractabilityController resign(game, true);
    GameButtonInteractabilityController review(game, false);
    GameButtonInteractabilityController held(game, false);
    held.SetCustomFlag(false);
    EXPECT_TRUE(resign.IsInteractable() && review.IsInteractable());

    TapMove("e2e4");
    EXPECT_FALSE(resign.IsInteractable() || review.IsInteractable());
    Advance(6s);
    EXPECT_TRUE(resign.IsInteractable() && review.IsInteractable());

    // While updates are off the button keeps its last state, even with a piece in the air.
    resign.SetUpdateStateEnabled(false);
    TapMove("g1f3");
    EXPECT_TRUE(resign.IsInteractable()) << "frozen as it stood";
    resign.SetUpdateStateEnabled(true);
    Advance(6s);

    game.LoseGameAction({});
    EXPECT_FALSE(resign.IsInteractable());
    EXPECT_TRUE(review.IsInteractable());
    EXPECT_FALSE(held.IsInteractable());
}

TEST_F(BoardTest, ThePromotionPopupReportsItsChoiceOnce) {
    Save("7k/8/8/8/8/8/p6p/4K3 b - - 0 1", {}, PlayerColor::Black);
    auto& game = Open();
    AskForPromotions(game, Ui());
    // There is no fifth letter, so the move stays open for the popup to finish.
    TapMove("a2a1");
    Settle();
    auto& popup = Get<PawnPromotionPopupViewModel>();
    EXPECT_TRUE(popup.State().PiecePromotionButtonViewStates[0].Picture.endsWith("black_queen.svg"));
    popup.RequestSelectPiece(2);
    popup.FinishPromotion();
    // The second call must do nothing. A promotion sent twice would throw, as the direct call
    // below does, and the single search shows that the move was played once.
    popup.FinishPromotion();
    Advance(2s);
    EXPECT_EQ(game.GetLen(), "a2a1N");
    EXPECT_FALSE(Ui().IsOverlayVisible());
    EXPECT_THROW(game.ContinuePromotionWithFigure(Queen), std::logic_error);
    EXPECT_EQ(game.CpuSearches, 1);
}

TEST_F(BoardTest, ATurnTimerAlertsEverySecondButVibratesOnce) {
    const auto timers = Make<TurnTimers>();
    int expiries = 0;
    QObject::connect(timers.get(), &TurnTimers::OnTurnExpired, [&] { ++expiries; });
    timers->Enable();
    // 3675 s is 1:01:15, and the text leaves the hour out, hence 01:15 below. It has not run down
    // by then, because the countdown was started for the player's timer.
    timers->ShowOpponentTimer(3675);
    timers->ShowPlayerTimer(12);
    timers->HideTimers();
    EXPECT_TRUE(timers->PlayerTimer().IsShown()) << "It is still fading in";
    timers->SetPlayerTimerView();
    timers->StartCountdownWithShowAnimationDelay(12, true);
    Advance(1s);
    EXPECT_FALSE(timers->PlayerTimer().IsRunningOut());
    Advance(10s);
    EXPECT_EQ(TakeSounds().count("clock_alert"), 10);
    EXPECT_EQ(expiries, 0);
    Advance(5s);
    EXPECT_EQ(expiries, 1);
    EXPECT_EQ(Fakes.Device.Vibrations, 1);
    EXPECT_EQ(timers->OpponentTimer().Text(), "01:15");

    // With vibration switched off, a timer as low as 3 seconds must leave the count at 1.
    Get<PrefsStorage>().VibrationEnabled.Set(false);
    timers->ShowOpponentTimer(3);
    EXPECT_EQ(Fakes.Device.Vibrations, 1);

    timers->HidePlayerTimer();
    timers->DimOpponentTimer(true);
    Advance(1s);
    EXPECT_FALSE(timers->PlayerTimer().IsActive());
    EXPECT_TRUE(timers->OpponentTimer().IsShown());
    EXPECT_TRUE(timers->OpponentTimer().property("IsDimmed").toBool());
    EXPECT_FALSE(timers->PlayerTimer().property("IsDimmed").toBool());
}

TEST_F(BoardTest, AMatchingCardWaitsAndThenShowsThePlayer) {
    const auto card = Make<MatchingPlayerPanel>();
    card->UpdateAvatarView(std::nullopt, 0);
    card->StartWaitingAnimation(AnimationKind::Carousel);
    // The carousel is already running, so this start is ignored: the avatar has moved on to 3 and
    // is not dimmed.
    card->StartWaitingAnimation(AnimationKind::Fade);
    Advance(600ms);
    EXPECT_EQ(card->Avatar(), PlayerAvatarViewState{.AvatarID = 3});
    card->StopWaitingAnimation();
    Advance(1s);
    EXPECT_EQ(card->Avatar(), PlayerAvatarViewState{.AvatarID = 3}) << "the last avatar stays";

    card->UpdateAvatarView(MatchingPlayer{7, "Ada", "PL"}, 1200);
    card->StartWaitingAnimation(AnimationKind::Fade);
    Advance(3s);
    EXPECT_TRUE(card->Avatar().Dim);
    // The fade dims at the start and changes every 1.5 s, so it is dim again at 3 s. Stopping does
    // not cut the step short, and the card brightens 1500 ms later.
    card->StopWaitingAnimation();
    Advance(1499ms);
    EXPECT_TRUE(card->Avatar().Dim) << "until its next step";
    Advance(1ms);
    PlayerAvatarViewState shown{7, "1200", "Poland", "qrc:/flags/pl.png"};
    shown.DimAnimationDuration = 1.5;
    EXPECT_EQ(card->Avatar(), shown) << "it brightens at the fade's pace";
    card->UpdateAvatarView(MatchingPlayer{7, "Ada", "PL"}, 1200);
    EXPECT_EQ(card->Avatar(), shown);

    card->StartWaitingAnimation(AnimationKind::Fade);
    // If the stopped fade went on beside the new one, the two would disturb each other's steps.
    // The card must be bright at 1.5 s and dim at 3 s, as with a single fade.
    card->StopWaitingAnimation();
    card->StartWaitingAnimation(AnimationKind::Fade);
    Advance(1500ms);
    EXPECT_FALSE(card->Avatar().Dim) << "a stop and a start run one animation";
    Advance(1500ms);
    EXPECT_TRUE(card->Avatar().Dim);
}

} // namespace
} // namespace Chess::Testing
