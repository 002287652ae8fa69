#pragma once

#include "core/texts/localization_manager.h"
#include "platform/alert_dialog.h"
#include "platform/share_sheet.h"

namespace Chess {

/// Tells the player when a shared text went to the clipboard.
class ShareNotice : public LifetimeOwner {
public:
    ShareNotice(ShareSheet& shareSheet, AlertDialog& alerts, LocalizationManager& texts) {
        Observe(shareSheet, &ShareSheet::CopiedInstead, [&] {
            alerts.DisplayDialog(texts.Localize("share_copied_title"),
                                 texts.Localize("share_copied_message"));
        });
    }
};

} // namespace Chess
