#include "home/hearts/heart_migration_popup_view_model.h"

#include "core/analytics/user_activity.h"
#include "core/log/log.h"
#include "home/hearts/heart_migrator.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Home {

HeartMigrationPopupViewState HeartMigrationPopupViewModel::InitState(const HandOver&) {
    const QString amount = QString::number(_heartMigrator.GetHearts());
    Log::Info("HeartMigrationPopupViewState heartAmount: " + amount);
    Log::Info("HeartMigrationPopupViewState energyAmount: " + amount);
    return {amount, amount};
}

void HeartMigrationPopupViewModel::RequestPopupClose() {
    // First, so that a failure doesn't trap the player in the popup.
    _ui.ClosePopup(Tag);
    if (_heartMigrator.Migrate()) {
        _activity.HeartsMigration();
    }
}

} // namespace Chess::Home
