/*
 * Opens or closes the developer panel from two reasons, the debug mode flag and being in the
 * settings. Each observed signal changes one of them through Set, which then decides from both.
 */
#include "home/developer_panel/debug_panel_switch.h"

#include "core/config/app_config.h"
#include "core/config/debug_mode.h"
#include "home/developer_panel/debug_panel_view_model.h"
#include "ui/framework/home/home_context.h"
#include "ui/framework/popups/ui_manager.h"
#include "ui/framework/window/safe_area.h"

namespace Chess::Home {

DebugPanelSwitch::DebugPanelSwitch(AppConfig& config, DebugMode& debugMode, SafeArea& safeArea,
                                   HomeContext& home, UIManager& ui)
    : _ui(ui), _isDebugModeEnabled(debugMode.IsEnabled) {
    // Without observers Set is never called, so this class never opens the panel.
    if (!config.IsDevelopmentMode) {
        return;
    }
    Observe(safeArea, &SafeArea::DebugMenuGesture,
            [this] { Set(_isDebugModeEnabled, !_isDebugModeEnabled); });
    Observe(home, &HomeContext::SettingsEntered, [this] { Set(_isInSettings, true); });
    Observe(home, &HomeContext::SettingsLeft, [this] { Set(_isInSettings, false); });
}

void DebugPanelSwitch::Set(bool& reason, bool value) {
    // The gesture's reason is a reference to the flag in DebugMode, so this write changes the
    // shared setting.
    reason = value;
    if (_isDebugModeEnabled || _isInSettings) {
        _ui.ShowPanel(DebugPanelViewModel::Tag);
    } else {
        _ui.ClosePanel(DebugPanelViewModel::Tag);
    }
}

} // namespace Chess::Home
