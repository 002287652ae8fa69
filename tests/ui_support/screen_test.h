#pragma once

#include "fixture/game_test.h"
#include "ui/framework/module.h"
#include "ui/framework/popups/ui_manager.h"
#include "ui_support/headless_window.h"

namespace Chess::Testing {

/// The fixture for view models: a `GameTest` with the screen framework and a window that draws nothing.
///
///     auto& rooms = Window->Start<RoomsViewModel>(data);
///     EffectRecorder effects(rooms);
///     rooms.OpenRoom("blitz");
///     Window->FinishTransition();
///     EXPECT_EQ(Get<SceneManager>().ActiveScene(), "GenericMatchmakingView");
class ScreenTest : public GameTest {
protected:
    ScreenTest() {
        Use(RegisterUiFramework);
        Window.emplace(All());
    }

    /// The new window has no stand-ins.
    void Restart(Duration closedFor = {}) {
        Window.reset();
        GameTest::Restart(closedFor);
        Window.emplace(All());
    }

    UIManager& Ui() { return Get<UIManager>(); }

    std::optional<HeadlessWindow> Window;
};

} // namespace Chess::Testing
