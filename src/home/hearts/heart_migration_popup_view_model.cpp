#include "home/hearts/heart_migration_popup_view_model.h"

#include "core/analytics/user_activity.h"
#include "home/hearts/heart_migrator.h"
#include "ui/framework/popups/ui_manager.h"

#include <QDebug>

namespace Chess::Home {

HeartMigrationPopupViewState HeartMigrationPopupViewModel::InitState(const HandOver&) {
    const QString amount = QString::number(_heartMigrator.GetHearts());
    // Debug lines for the console, also where the game's log is off.
    qDebug().noquote() << "HeartMigrationPopupViewState heartAmount: " + amount;
    qDebug().noquote() << "HeartMigrationPopupViewState energyAmount: " + amount;
    return {amount, amount};
}

void HeartMigrationPopupViewModel::RequestPopupClose() {
    // First, so that a failure doesn't trap the player in the popup.
    _ui.ClosePopup(Tag);
    // Only a credit that went through is reported: a refused one, or a second close of the same popup,
    // would count a migration that never happened.
    if (_heartMigrator.Migrate()) {
        _activity.HeartsMigration();
    }
}

} // namespace Chess::Home
