#pragma once

namespace Chess {

class PreferenceStore;
struct AccountStorage;
struct StatsStorage;

/// Moves what older versions stored into the current entries, and deletes the old keys. Run at every start.
class StorageMigrator {
public:
    StorageMigrator(PreferenceStore& preferences, AccountStorage& account, StatsStorage& stats)
        : _preferences(preferences), _account(account), _stats(stats) {}

    void Migrate();

private:
    void MigrateDeprecatedProfileData();
    void MigrateOnboardingProgress();
    void MigrateDeprecatedCpuGameplayData();

    PreferenceStore& _preferences;
    AccountStorage& _account;
    StatsStorage& _stats;
};

} // namespace Chess
