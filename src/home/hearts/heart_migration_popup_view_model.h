#pragma once

#include "ui/framework/view/view_model.h"

namespace Chess {
class UIManager;
class UserActivity;
} // namespace Chess

namespace Chess::Home {

class HeartMigrator;

struct HeartMigrationPopupViewState {
    QString HeartAmount;
    QString EnergyAmount;

    VIEW_FIELDS(HeartAmount, EnergyAmount)
};

/// Tells the player that their hearts become energy. Any way of closing it credits them.
class HeartMigrationPopupViewModel : public ViewModel<HeartMigrationPopupViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "HeartMigrationPopupView";

    HeartMigrationPopupViewModel(HeartMigrator& heartMigrator, UIManager& ui, UserActivity& activity)
        : _heartMigrator(heartMigrator), _ui(ui), _activity(activity) {}

    Q_INVOKABLE void RequestPopupClose();

private:
    HeartMigrationPopupViewState InitState(const HandOver&) override;

    HeartMigrator& _heartMigrator;
    UIManager& _ui;
    UserActivity& _activity;
};

} // namespace Chess::Home
