#pragma once

namespace Chess {
class PreferenceStore;
class UIManager;
} // namespace Chess

namespace Chess::Accounts {
class Wallet;
}

namespace Chess::Home {

/// Turns the hearts of older versions into energy, one for one. Nothing writes hearts any more.
class HeartMigrator {
public:
    static constexpr auto KeyPlayerHearts = "key_player_hearts";

    HeartMigrator(PreferenceStore& preferences, Accounts::Wallet& wallet, UIManager& ui)
        : _preferences(preferences), _wallet(wallet), _ui(ui) {}

    int GetHearts() const;
    bool HasHearts() const { return GetHearts() > 0; }

    /// Shows the popup if there are hearts.
    void StartHeartMigration();
    /// True if this call credited them. They are deleted in the same write that stores the energy.
    bool Migrate();

private:
    PreferenceStore& _preferences;
    Accounts::Wallet& _wallet;
    UIManager& _ui;
};

} // namespace Chess::Home
