#pragma once

#include "runtime/lifetime.h"

namespace Chess {
struct AppConfig;
struct DebugMode;
class HomeContext;
class SafeArea;
class UIManager;
} // namespace Chess

namespace Chess::Home {

/// Decides when the developer panel's handle is on screen: in development mode only, and then in the
/// settings, or anywhere once the developers' gesture has switched it on.
class DebugPanelSwitch : public LifetimeOwner {
public:
    DebugPanelSwitch(AppConfig& config, DebugMode& debugMode, SafeArea& safeArea, HomeContext& home,
                     UIManager& ui);

private:
    void Set(bool& reason, bool value);

    UIManager& _ui;
    bool& _isDebugModeEnabled;
    bool _isInSettings = false;
};

} // namespace Chess::Home
