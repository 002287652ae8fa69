#include "home/hearts/heart_migrator.h"

#include "account/wallet/wallet.h"
#include "home/hearts/heart_migration_popup_view_model.h"
#include "platform/preference_store.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Home {

int HeartMigrator::GetHearts() const {
    return _preferences.GetInt(KeyPlayerHearts);
}

void HeartMigrator::StartHeartMigration() {
    if (HasHearts()) {
        _ui.ShowPopup(HeartMigrationPopupViewModel::Tag);
    }
}

bool HeartMigrator::Migrate() {
    if (!HasHearts()) {
        return false;
    }
    _preferences.WriteTogether([this] {
        // A credit that the wallet refuses keeps the hearts for the next home screen: deleting them then
        // would lose them for good.
        if (_wallet.CreateReward({.Energy = GetHearts()}).Commit()) {
            _preferences.DeleteKey(KeyPlayerHearts);
        }
    });
    return !HasHearts();
}

} // namespace Chess::Home
