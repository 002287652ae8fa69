#pragma once

#include "ui/framework/popups/ui_manager.h"
#include "ui/kit/panels/error_panel_view_model.h"

#include <QPointer>

namespace Chess {

/// Shows the loading panel while it lives. As a local of a coroutine it closes the panel on every path, even
/// when the coroutine's view is gone.
class ScopedLoadingPanel {
public:
    explicit ScopedLoadingPanel(UIManager& ui) : _ui(&ui) { ui.ShowPanel(LoadingPanel::Tag); }
    ScopedLoadingPanel(const ScopedLoadingPanel&) = delete;
    ~ScopedLoadingPanel() {
        if (_ui) {
            _ui->ClosePanel(LoadingPanel::Tag);
        }
    }

private:
    QPointer<UIManager> _ui;
};

} // namespace Chess
