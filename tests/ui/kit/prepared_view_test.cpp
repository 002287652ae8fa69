/*
 * Prepares views ahead of their opening, then opens one or closes the window before the reading is
 * done.
 */
#include "kit_support/kit_test.h"

#include "ui/framework/window/view_opener.h"

namespace Chess::Testing {
namespace {

class PreparedViewTest : public KitTest {};

TEST_F(PreparedViewTest, OpensAsUsualWhileItIsStillBeingRead) {
    auto& views = Get<ViewOpener>();
    views.Prepare("ErrorPanelView");
    views.Prepare("ErrorPanelView");
    // An unknown name fails at the call, while preparing the same view twice is allowed.
    EXPECT_THROW(views.Prepare("NoSuchView"), std::logic_error);

    const auto panel = views.OpenNow(ViewLayer::Panels, "ErrorPanelView");
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(Find("ErrorPanelView"), nullptr);
}

TEST_F(PreparedViewTest, GoesWithTheWindowBeforeItIsRead) {
    // Nothing is checked here: tearing down the window must simply survive two unfinished
    // preparations.
    Get<ViewOpener>().Prepare("FlagChoicePopupView");
    Get<ViewOpener>().Prepare("ClanLogoChoicePopupView");
}

} // namespace
} // namespace Chess::Testing
