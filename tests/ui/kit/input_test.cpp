/*
 * Checks how the kit's controls answer taps and drags, and how texts fit their room. Each test
 * shows a small piece of QML whose handlers write to the log, then uses Tap or Drag on items found
 * by objectName. The log, compared as one string, proves both what was reported and what was not.
 */
#include "kit_support/kit_test.h"

namespace Chess::Testing {
namespace {

using Input = KitTest;

TEST_F(Input, ABusyOrDisabledButtonTakesNoTap) {
    Show("GameButton { id: button; objectName: 'b'; width: 700; text: 'Join'; goldPrice: 5; onClicked: "
         "log('tap') }");
    EXPECT_TRUE(Find("goldPrice"));
    EXPECT_FALSE(Find("energyPrice"));
    Tap("b");
    // The price makes way while the button is busy, and the energy price was never made because
    // none was given. Of the three taps only the first may reach the log.
    Run("button.busy = true");
    EXPECT_FALSE(Find("goldPrice"));
    Tap("b");
    Run("button.busy = false; button.enabled = false");
    Tap("b");
    EXPECT_EQ(TakeLog(), "tap");
}

TEST_F(Input, AVideoButtonSpinsWhileAVideoLoadsAndSaysSoWhenNoneCame) {
    Show("RVButton { id: button; objectName: 'v'; width: 700; text: 'Bonus'; onClicked: log('tap') }");
    const auto looks = [this] {
        return Run("[button.busy, button.enabled, button.text, button.icon].join(' ')").toString();
    };
    EXPECT_EQ(looks(), "true true Bonus video_ad");
    Run("button.isAdLoading = false");
    // The text ends in a space because the icon, joined last, is empty.
    EXPECT_EQ(looks(), "false false No video now ");
    Tap("v");
    // A video that is available outweighs one still loading, so the button isn't busy.
    Run("button.isAdLoading = true; button.isAdAvailable = true");
    EXPECT_EQ(looks(), "false true Bonus video_ad");
    Tap("v");
    // Its user's own reasons to refuse taps still hold once a video is there.
    Run("button.enabled = false; button.isAdLoading = false");
    EXPECT_EQ(looks(), "false false Bonus video_ad");
    EXPECT_EQ(TakeLog(), "tap");
}

TEST_F(Input, ATapTogglesASwitchAndADragSetsIt) {
    Show("ToggleSwitch { objectName: 's'; x: 300; onToggled: isOn => { log(isOn); checked = isOn } }");
    Tap("s");
    Tap("s");
    Drag("s", {40, 0});
    // The switch is already on, so a second drag to the right changes nothing and logs nothing.
    Drag("s", {40, 0});
    EXPECT_EQ(TakeLog(), "true false true");
}

TEST_F(Input, TabsReportTapsAndShowOnlyTheSelectedLabel) {
    Show(R"(TabButtonsGroup {
        id: group; width: 900; hideTabLabelWhenInactive: true; onSelected: index => currentIndex = index
        tabs: [{ name: "gold", text: "Gold" }, { name: "energy", text: "Energy" }] })");
    Tap("energy");
    Play(100ms);
    EXPECT_EQ(Number("group.currentIndex"), 1);
    Tap("gold");
    Play(300ms);
    // A selected tab with its label is 280 wide and one without is 200. The 300 ms before this let
    // the widths settle after the change.
    EXPECT_EQ(Find("gold")->implicitWidth(), 280);
    EXPECT_EQ(Find("energy")->implicitWidth(), 200);
}

TEST_F(Input, TheGameMenuFansOutAndClosesFromAnywhere) {
    Show(R"(HamburgerMenuView {
        id: menu; x: 400; actions: [{ name: "draw" }, { name: "quit" }]
        onTriggered: name => log(name); onToggled: isOpen => log(isOpen) }
        Item { objectName: "elsewhere"; x: 900; y: 1500 })");
    EXPECT_FALSE(Find("quitButton"));
    Tap("hamburgerButton");
    Play(1s);
    EXPECT_EQ(Find("quitButton")->y(), 278);
    // Tapping an action and then empty space gives a single "false" between them. The later
    // hideHamburgerMenu call adds none before the log is read.
    Tap("quitButton");
    Tap("elsewhere");
    Play(1s);
    EXPECT_FALSE(Find("quitButton"));
    Tap("hamburgerButton");
    Run("menu.hideHamburgerMenu()");
    EXPECT_EQ(TakeLog(), "true quit false true");
}

TEST_F(Input, AGroupOfTextsTakesTheSizeOfItsSmallest) {
    Show(R"(LineText { id: brief; width: 260; text: "OK" }
            LineText { id: lengthy; width: 260; text: "Einstellungen ab" }
            TextsFontSizeFitter { textList: [brief, lengthy] })");
    Play(100ms);
    EXPECT_LT(Number("brief.font.pixelSize"), Number("Theme.fontBody"));
    // The short text would fit at full size, so only the fitter can have shrunk it. For the long
    // one fontInfo gives the size really in use, while font gives the size asked for.
    EXPECT_EQ(Number("brief.font.pixelSize"), Number("lengthy.fontInfo.pixelSize"));
}

TEST_F(Input, TextInNestedLayoutsWrapsAndGetsItsRoom) {
    Show(R"(Card {
        width: 500
        Notice { id: notice; text: "word ".repeat(12) }
        Item { id: next } })");
    const QQuickItem* text = Find("noticeText");
    EXPECT_GT(text->property("lineCount").toInt(), 1);
    // The next item must start below all the wrapped lines, or the text would run over it.
    EXPECT_GE(Number("next.y"), text->property("contentHeight").toDouble());
}

} // namespace
} // namespace Chess::Testing
