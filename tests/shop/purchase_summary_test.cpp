/*
 * Drives the QML confirmation dialog through script calls and taps, and reads back its view state
 * and the log that its accepted signal writes to.
 */
#include "kit_support/kit_test.h"
#include "shop/purchase_summary/purchase_summary_view_model.h"
#include "ui/framework/view/view_catalog.h"

namespace Chess::Shop {
namespace {

using PurchaseSummaryTest = Testing::KitTest;

TEST_F(PurchaseSummaryTest, ShowsTheProductAndAcceptsOnceForOkOrATapBesideIt) {
    AddRepeatedView<PurchaseSummaryViewModel>(All(), "PurchaseSummaryPopup");
    Show(R"(PurchaseConfirmationUI {
        id: ui
        Component.onCompleted: purchaseSummaryDialog.accepted.connect(() => log("ok"))
    })",
         "import Chess.Shop");
    Run(R"(const summary = ui.purchaseSummaryDialog;
        summary.setProductIcon("chess_gold_huge_pack");
        summary.setProductIcon("unknown");
        summary.show();)");
    Play(1s);
    Shot("purchase_summary");
    // Read after the second, unknown name, which must still leave a picture to show.
    EXPECT_EQ(Run("ui.purchaseSummaryDialog.viewState.ProductIcon"), "shop/gold_chest");

    // This tap accepts first, so the button's tap must add no second "ok".
    Run("ui.purchaseSummaryDialog.backgroundTapped()");
    Tap("okButton");
    EXPECT_EQ(TakeLog(), "ok");
}

} // namespace
} // namespace Chess::Shop
