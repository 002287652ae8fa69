/*
 * Runs the tests under Google Mock; a mere listing returns before any display is prepared, and
 * Settle comes while the application object still exists.
 */
#include "driver/driver.h"
#include "support/async.h"
#include "ui/framework/window/game_window.h"

#include <QGuiApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    Chess::Driving::UseAnyDisplay();
    Chess::GameWindow::PrepareProcess();
    const QGuiApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    Chess::Testing::Settle();
    return result;
}
