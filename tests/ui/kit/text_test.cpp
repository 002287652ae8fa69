#include "kit_support/kit_test.h"

#include <QDeadlineTimer>
#include <QTest>

namespace Chess::Testing {
namespace {

using Text = KitTest;

// The contour is a ring of copies that must keep in step with the lettering, or it shows beside it.
TEST_F(Text, TheContourFollowsItsText) {
    Show(R"(DisplayText { id: label; width: 900; height: 200; size: 120 })");
    const QString copies = "Array.from(label.children[0].children)";
    EXPECT_EQ(Number(copies + ".length"), 0) << "no copies while there is nothing to draw";

    Run("label.text = 'Checkmate'");
    ASSERT_EQ(Number(copies + ".length"), 10);
    EXPECT_EQ(Run(copies + ".map(copy => copy.text).join()"), QStringList(10, "Checkmate").join(','));
    EXPECT_EQ(Number(copies + "[0].font.pixelSize"), 120);
    EXPECT_DOUBLE_EQ(Number(copies + "[0].y - " + copies + "[5].y"), 2 * 1.3 * Number("label.contourWidth"));

    Run("label.width = 300; label.text = 'A much longer line'; label.contourColor = 'red'");
    Play(100ms);
    const double fitted = Number("label.fontInfo.pixelSize");
    EXPECT_LT(fitted, 120);
    EXPECT_EQ(
        Number(copies + ".filter(copy => copy.font.pixelSize === " + QString::number(fitted) + ").length"),
        10);
    EXPECT_EQ(Number(copies + ".filter(copy => copy.width === 300 && copy.text === label.text).length"), 10);
    EXPECT_EQ(Run(copies + "[3].color").toString(), "#ff0000");
}

// A hidden text's copies are made between frames, or at once when it is shown, so it never shows without
// them.
TEST_F(Text, AHiddenTextGetsItsContourBetweenFramesOrWhenShown) {
    Show(R"(Item { visible: false; Repeater { id: hidden; model: 0; DisplayText { text: "Win" } } }
        Item { id: box; visible: false; Repeater { id: shown; model: 0; DisplayText { text: "Win" } } })");
    const QString copies = ".itemAt(0).children[0].children.length";
    EXPECT_EQ(Number("hidden.model = 1, hidden" + copies), 0);
    EXPECT_EQ(Number("shown.model = 1, box.visible = true, shown" + copies), 10);
    // The engine makes them on its own timer, by the machine's clock.
    for (QDeadlineTimer patience(5s); Number("hidden" + copies) < 10 && !patience.hasExpired();) {
        QTest::qWait(10);
    }
    EXPECT_EQ(Number("hidden" + copies), 10);
}

// Most badges are never shown, and every button has one.
TEST_F(Text, AHiddenBadgeBuildsNoContourUntilItShows) {
    Show(R"(Badge { id: badge })");
    const QString copies = "badge.children[0].children[0].children.length";
    Play(1s);
    EXPECT_EQ(Number(copies), 0);

    Run("badge.count = 120");
    Play(1s);
    EXPECT_EQ(Run("badge.text").toString(), "99+");
    EXPECT_EQ(Number(copies), 10);

    Run("badge.count = 0");
    EXPECT_EQ(Run("badge.text").toString(), "!") << "it keeps a text while it shrinks away";
    Play(1s);
    EXPECT_FALSE(Run("badge.visible").toBool());
}

// A list makes many cards and hardly any shows a badge, so a card makes its badge only when it first shows
// one.
TEST_F(Text, ACardMakesItsBadgeWhenItFirstShowsOneAndKeepsItWhileItShrinks) {
    Show(R"(CardButton { id: card; width: 600 }
        CardButton { id: marked; y: 200; width: 600; badgeMarked: true })");
    const auto badgeOf = [](const QString& card) {
        return "Array.from(" + card + ".children).filter(child => child.count !== undefined)";
    };
    Play(1s);
    EXPECT_EQ(Number(badgeOf("card") + ".length"), 0);
    ASSERT_EQ(Number(badgeOf("marked") + ".length"), 1) << "one asked for from the start";
    EXPECT_TRUE(Run(badgeOf("marked") + "[0].visible").toBool());

    Run("card.badgeCount = 3");
    Play(1s);
    ASSERT_EQ(Number(badgeOf("card") + ".length"), 1);
    const QString badge = badgeOf("card") + "[0]";
    EXPECT_EQ(Run(badge + ".text").toString(), "3");
    EXPECT_TRUE(Run(badge + ".visible").toBool());
    EXPECT_DOUBLE_EQ(Number(badge + ".x"), Number("600 - " + badge + ".width + " + badge + ".height / 4"))
        << "on the card's upper right corner";

    Run("card.badgeCount = 0");
    EXPECT_TRUE(Run(badge + ".visible").toBool()) << "it shrinks away";
    Play(1s);
    EXPECT_FALSE(Run(badge + ".visible").toBool());
    EXPECT_EQ(Number(badgeOf("card") + ".length"), 1);
}

} // namespace
} // namespace Chess::Testing
