/*
 * Moves player data from old preference keys into the current storage entries. Migrate runs two
 * independent steps: the old profile, which brings the onboarding progress with it, and the old
 * results against the engine. Profile values only fill entries that are not set yet, whereas
 * engine results replace the stored map. Both steps delete the old keys they have handled, so
 * running Migrate again finds nothing more to take over from them.
 */
#include "core/player/storage_migrator.h"

#include "core/log/log.h"
#include "core/player/storages.h"

#include <cmath>

namespace Chess {
namespace {

constexpr const char* ProfileKey = "key_player_profile";
constexpr const char* OnboardingKey = "key_onboarding_progress";
constexpr float OnboardingGames = 3;
constexpr int HighestOldLevel = 10;
// Marks an avatar that was not chosen. TakeOver compares with this instead of 0, so a stored
// avatar 0 counts as set and is kept.
constexpr int NoAvatar = -1;

struct MigrationDeprecatedProfileData {
    /// None when the old profile has no such member.
    std::optional<QString> Username;
    std::optional<QString> CountryCode;
    int AvatarId = 0;
    int EloRating = 0;
    OrderedMap<qint64, int> EloHistory;
};

// The JSON library finds this function by argument-dependent lookup, so it must keep its name and
// stay in the namespace of the struct.
void from_json(const Json& json, MigrationDeprecatedProfileData& profile) {
    ReadMember(json, "Username", profile.Username);
    ReadMember(json, "CountryCode", profile.CountryCode);
    ReadMember(json, "AvatarId", profile.AvatarId);
    ReadMember(json, "EloRating", profile.EloRating);
    ReadMember(json, "EloHistory", profile.EloHistory);
}

void Say(const QString& message) {
    Log::Info("Migrating: " + message, "StorageMigrator");
}

// The argument converts to Json implicitly, which lets TakeOver log numbers and maps alike.
// Strings are taken out directly, so they appear without JSON quotes.
QString TextOf(const Json& value) {
    return value.is_string() ? value.get<QString>() : ToText(value);
}

template <class T>
void TakeOver(const char* name, const T& old, StorageEntry<T>& entry, const T& notSet = {}) {
    // A value already in the entry wins over the old one. By default "not set" is T's empty value:
    // 0 for a rating, no entries for a history.
    if (entry.Value() == notSet) {
        Say(Format("{} = '{}'", name, TextOf(old)));
        entry.Set(old);
    } else {
        Say(Format("{}: already set: {}", name, TextOf(entry.Value())));
    }
}

/// A text the old profile lacks is taken over as none: the entry's key is then removed, and it reads empty.
void TakeOver(const char* name, const std::optional<QString>& old, StorageEntry<QString>& entry) {
    if (entry.Value().isEmpty()) {
        Say(Format("{} = '{}'", name, old.value_or(QString())));
        if (old) {
            entry.Set(*old);
        } else {
            entry.Delete();
        }
    } else {
        Say(Format("{}: already set: {}", name, entry.Value()));
    }
}

} // namespace

void StorageMigrator::Migrate() {
    _preferences.WriteTogether([this] {
        MigrateDeprecatedProfileData();
        MigrateDeprecatedCpuGameplayData();
    });
}

void StorageMigrator::MigrateDeprecatedProfileData() {
    Say("started migration of deprecated profile data");
    // This key also decides about the onboarding progress: without an old profile, that is not
    // looked at either.
    if (!_preferences.HasKey(ProfileKey)) {
        Say("no deprecated profile data key found, return");
        return;
    }
    try {
        // The whole profile is parsed before the first TakeOver, so a parse error leaves all five
        // entries as they were.
        const auto old =
            FromJson<MigrationDeprecatedProfileData>(ParseJson(_preferences.GetString(ProfileKey)));
        TakeOver("Name", old.Username, _account.AccountName);
        TakeOver("AvatarId", old.AvatarId, _account.AccountAvatarId, NoAvatar);
        TakeOver("CountryCode", old.CountryCode, _account.AccountCountryCode);
        TakeOver("EloRating", old.EloRating, _stats.EloRating);
        TakeOver("EloHistory", old.EloHistory, _stats.EloHistory);
    } catch (const std::exception& error) {
        Say(Format("deprecated profile data is unreadable: {}", error.what()));
    }
    // Stands outside the try block, so the onboarding progress is carried over even if the profile
    // can't be read.
    MigrateOnboardingProgress();
    // Deleted last, and after an unreadable profile too, so the next run stops at the key check
    // above.
    _preferences.DeleteKey(ProfileKey);
    Say("migration completed");
}

void StorageMigrator::MigrateOnboardingProgress() {
    // Any count other than 0 is kept, so games already counted in the new entry aren't
    // overwritten.
    if (const int completed = _stats.OnboardingGamesCompleted.Value(); completed != 0) {
        Say(Format("OnboardingGamesCompleted: already set: {0}", completed));
        return;
    }
    const float progress = _preferences.GetFloat(OnboardingKey);
    // The old value is a fraction of three games, rounded up so that a game in progress counts as
    // completed: 0.5 gives 1.5 and so 2, and 1.0 gives 3.
    const int games = static_cast<int>(std::ceil(progress * OnboardingGames));
    Log::Info(Format("Migrating: OnboardingGamesCompleted {0} * 3.0 = `{1}`", progress, games));
    _stats.OnboardingGamesCompleted.Set(games);
}

void StorageMigrator::MigrateDeprecatedCpuGameplayData() {
    Say("started migration of deprecated cpu gameplay data");
    OrderedMap<int, CpuGameResult> results;
    // Starts at 0, not at the lowest level that can be chosen, so an old result for level 0 is
    // carried over as well.
    for (int level = 0; level <= HighestOldLevel; ++level) {
        if (const QString key = Format("cpu_game_result_{0}", level); _preferences.HasKey(key)) {
            const int result = _preferences.GetInt(key);
            Say(Format("{0} = {1} => {2}", key, level, result));
            // The stored number is cast as it stands, which relies on the numbers of CpuGameResult
            // staying unchanged.
            results[level] = static_cast<CpuGameResult>(result);
            // With the key gone, a later run can't put this old result over a newer one.
            _preferences.DeleteKey(key);
        }
    }
    // Without old keys the stored results must stay: setting an empty map would wipe them.
    if (!results.empty()) {
        // Through the entry, so that a value it has already read and kept doesn't hide the migrated one.
        _stats.CpuBestLevelResult.Set(results);
    }
    Say("finished migration of deprecated cpu gameplay data");
}

} // namespace Chess
