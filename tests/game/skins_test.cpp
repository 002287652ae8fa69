/*
 * Checks which board skins the player sees, owns, tries and buys, and how they reach the board.
 * The remote list shapes the catalogue; the purchase storage and the wallet decide what is
 * unlocked or affordable; BoardPreferences names the skin in use. The picker applies an owned skin
 * at once and passes a locked one to the preview dialog, whose purchase then shows on the board of
 * the open game.
 */
#include "account/wallet/wallet.h"
#include "core/player/storages.h"
#include "game/board_test.h"
#include "game/skins/picker/skins_controller.h"
#include "game/skins/preview/skin_preview_dialog_view_model.h"
#include "game/skins/skin_purchaser.h"
#include "ui/framework/navigation/context.h"

namespace Chess::Testing {
namespace {

struct LocalGameContextState : ContextState<int> {
    ChessScreen OnEnter() override { return ChessScreen::Game; }
    void OnLeave() override {}
};

// A context with a single state that shows the Game screen, so that navigation can stand there
// without an engine game having led to it.
struct LocalGameContext : Context<int> {
    explicit LocalGameContext(ContextInternal& navigation) : Context(navigation) {}
    void OnExit() override {}
    void OpenGameScreen() { Forget(SetState<LocalGameContextState>()); }
};

std::vector<int> Ids(const SkinsProvider::Skins& skins) {
    std::vector<int> ids;
    std::ranges::transform(skins, std::back_inserter(ids), &Skin::SkinId);
    return ids;
}

struct Skins : BoardTest {
    SkinsProvider& Catalogue() { return Get<SkinsProvider>(); }
    SkinsController& Picker() { return Get<SkinsController>(); }
    SkinPreviewDialogViewModel& Preview() { return Get<SkinPreviewDialogViewModel>(); }
    int Current() { return Get<BoardPreferences>().CurrSkin().SkinId; }
    int Gold() { return Get<Accounts::Wallet>().Balance().Gold; }
};

TEST_F(Skins, TheRemoteListOrdersTheCatalogueUnlessItIsDamaged) {
    // The JSON breaks off, so the built-in order applies, with the unlocked special skin 16 put in
    // front.
    SetRemote("skins_data", "[{");
    Await(Catalogue().InitializeAsync());
    Get<SkinUnlockDataHandler>().AddUnlockedSkinId(16);
    EXPECT_THAT(Ids(Catalogue().GetAllOrdered()), ElementsAre(16, 1, 2, 3, 4, 5, 6, 10, 7, 9));
    EXPECT_THAT(Ids(Catalogue().GetOwnedSpecials()), ElementsAre(16));
    Catalogue().AddPurchasableSkinsToAlreadyFeatured();
    EXPECT_FALSE(Catalogue().UnfeaturedSkinsAvailable());

    // Skins 15 and 4 share an order index, and 4 comes out first. The second entry for 4 neither
    // doubles it nor takes away its free mark, and 99 drops out.
    SetRemote("skins_data",
              R"([{"id":15,"orderIndex":2},{"id":4,"free":true,"orderIndex":2},{"id":4},{"id":99}])");
    Await(Catalogue().InitializeAsync());
    EXPECT_THAT(Ids(Catalogue().GetLocked(false)), ElementsAre(4, 15));
    EXPECT_THAT(Ids(Catalogue().GetFree()), ElementsAre(4));
    EXPECT_TRUE(Catalogue().UnfeaturedSkinsAvailable());
}

TEST_F(Skins, OldAndDamagedStoredValuesStillGiveASkin) {
    auto& stored = Get<PurchaseStorage>();
    for (const auto& [theme, id] : {std::pair("SkinTheme05", 5), {"SkinTheme", 1}, {"SkinTheme08", 1}}) {
        stored.PurchasesLegacySkinTheme.Set(theme);
        // Reading the current skin converts the old value and removes it, so this has to come
        // before the check that it is gone. A theme without a number and number 8 both end at skin
        // 1.
        EXPECT_EQ(Current(), id);
        EXPECT_FALSE(stored.PurchasesLegacySkinTheme.Exists());
    }
    stored.PurchasesUnlockedSkinIds.Set("oops");
    // The unreadable list counts as the default 1, 2 and 3, to which 7 is added.
    Get<SkinUnlockDataHandler>().AddUnlockedSkinId(7);
    EXPECT_EQ(stored.PurchasesUnlockedSkinIds.Value(), "[1,2,3,7]");
}

TEST_F(Skins, ATrialIsFreeThen400AndCountsOnlyInTheEngineGame) {
    // One coin short of two paid trials: the first is free, the second leaves 399, and the third
    // is refused without taking anything.
    SetBalance(*this, {799, 0});
    auto& purchaser = Get<SkinPurchaser>();
    EXPECT_TRUE(purchaser.TrySkin(7));
    EXPECT_EQ(Gold(), 799);
    EXPECT_TRUE(purchaser.TrySkin(7));
    EXPECT_FALSE(purchaser.TrySkin(7));
    EXPECT_EQ(Gold(), 399);
    EXPECT_EQ(Current(), 1);

    Use<LocalGameContext>();
    // The page has to be there before the context asks for the Game screen.
    Window->AddStandIn(ChessScreen::Game.Name);
    Get<LocalGameContext>().OpenGameScreen();
    Window->FinishTransition();
    EXPECT_EQ(Open().Board().GetSkin().SkinId, 7);
    Get<BoardPreferences>().SetSelectedSkin(7);
    // Skin 7 is tried but not owned. Once selected it survives the start of a new game, and
    // restoring the last unlocked skin leads back to 1.
    Get<BoardPreferences>().OnNewGame();
    EXPECT_EQ(Current(), 7);
    Get<BoardPreferences>().RestoreLastUnlockedSkinUsed();
    EXPECT_EQ(Current(), 1);
}

TEST_F(Skins, ThePickerAppliesOwnedSkinsAndSellsALockedOneOnce) {
    SetBalance(*this, {1999, 0});
    BoardModel& board = Open().Board();
    Window->Start<SkinsController>({}, "SkinsViewPager");
    QStringList heard;
    QObject::connect(&Picker(), &SkinsController::OnOutOfGold, [&] { heard << "out of gold"; });
    QObject::connect(&Picker(), &SkinsController::OnSkinBought, [&] { heard << "bought"; });
    Picker().SelectPage(1);
    // Page 1 is the owned skin 2, which the board takes. Cell 3 is the locked skin 4, which goes
    // to the preview instead, and the page change after it leaves the board at 2.
    Picker().ClickCell(3);
    Picker().SelectPage(0);
    Settle();
    EXPECT_EQ(board.GetSkin().SkinId, 2);
    EXPECT_EQ(static_cast<BoardModel*>(Preview().State().Board)->GetSkin().SkinId, 4);
    EXPECT_EQ(Preview().State().BuyCost, 2000);

    Preview().RequestBuy();
    // The first request failed at 1999 for a price of 2000. Now 4000 would cover two purchases, so
    // a second sale would show as a balance of 0 instead of 2000.
    SetBalance(*this, {4000, 0});
    Preview().RequestBuy();
    Preview().RequestBuy();
    EXPECT_THAT(heard.mid(0, 2), ElementsAre("out of gold", "bought"));
    EXPECT_EQ(Gold(), 2000);
    EXPECT_EQ(TakeEvents().count("board_skin_buy"), 1);
    EXPECT_FALSE(Picker().State().Cells[3].IsRibbonVisible);
    EXPECT_TRUE(Preview().State().IsBuyVisible) << "the open dialog stays as it was shown";
    EXPECT_EQ(board.GetSkin().SkinId, 4);
}

TEST_F(Skins, APreviewShowsAnyPositionFromEitherSeat) {
    const auto preview = Make<ChessBoardPreview>();
    preview->Show(SkinSource::Current);
    // Shown a second time, the same preview must drop its first position. From Black's seat a1
    // lies in the upper right corner, at (7.5, 0.5).
    preview->Show(SkinSource::Practice, PlayerColor::Black, "e2e4");
    EXPECT_EQ(ShownPosition(preview->Board()), EnginePosition(StartFen, "e2e4"));
    EXPECT_EQ(preview->Board().GetTilePosition(Square("a1")), QPointF(7.5, 0.5));
}

} // namespace
} // namespace Chess::Testing
