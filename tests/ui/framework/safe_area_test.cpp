/*
 * Checks that SafeArea cuts the device insets off the window and reports a new area to the console
 * once, even with logging disabled.
 */
#include "core/log/log.h"
#include "fixture/fake_platform.h"
#include "ui/framework/window/safe_area.h"

#include <gmock/gmock.h>

namespace Chess::Testing {
namespace {

// A Qt message handler is a plain function pointer, so the lambda cannot capture and needs a
// variable outside the test.
QStringList ConsoleLines;

TEST(SafeAreaTest, ANewSafeAreaIsWrittenToTheConsoleOnceEvenWithTheLogOff) {
    const bool wasLogEnabled = Log::Enabled();
    Log::SetEnabled(false);
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { ConsoleLines << text; });
    FakeDevice device;
    SafeArea safeArea(device);
    device.Insets = {0, 80, 0, 40};
    // The height is 1920 - 80 - 40 = 1800.
    EXPECT_EQ(safeArea.Refresh({1080, 1920}), QRect(0, 80, 1080, 1800));
    safeArea.Refresh({1080, 1920});
    qInstallMessageHandler(previous);
    Log::SetEnabled(wasLogEnabled);
    EXPECT_THAT(ConsoleLines, testing::ElementsAre(
                                  "New safe area applied to Stage: x=0, y=80, w=1080, h=1800 on full extents "
                                  "w=1080, h=1920"));
}

} // namespace
} // namespace Chess::Testing
