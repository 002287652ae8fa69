/*
 * Keeps the signed-in player's profile, highlights and rating in stored entries and hands uploads
 * to callbacks set from outside. Profile defaults are filled in at construction and again after an
 * account import, before the profile is reloaded.
 */
#include "account/signed_in/local_stores.h"

#include "core/log/log.h"
#include "platform/device.h"
#include "runtime/random.h"

namespace Chess::Accounts {
namespace {

constexpr int NoAvatarId = -1;
constexpr int FirstSevenDigitNumber = 1'000'000;

void WriteDefault(auto& entry, const char* what, const auto& value) {
    entry.Set(value);
    Log::Info([&] { return Format("Setting default {0} = '{1}'", what, value); }, "AccountStorage");
}

} // namespace

LocalProfileStorage::LocalProfileStorage(AccountStorage& stored, Device& device, Random& random)
    : _stored(stored), _device(device), _random(random) {
    WriteProfileDefaults();
}

// Fills only what is missing, so a repeated call leaves existing values alone.
void LocalProfileStorage::WriteProfileDefaults() {
    if (_stored.AccountName.Value().isEmpty()) {
        // The lower bound gives names of at least seven digits, from User1000000 on.
        const int number = _random.Range(FirstSevenDigitNumber, 10 * FirstSevenDigitNumber);
        WriteDefault(_stored.AccountName, "Name", Format("User{0}", number));
    }
    if (_stored.AccountAvatarId.Value() == NoAvatarId) {
        WriteDefault(_stored.AccountAvatarId, "AvatarId", DefaultAvatarId);
    }
    if (_stored.AccountCountryCode.Value().isEmpty()) {
        const QString region = _device.RegionCode();
        WriteDefault(_stored.AccountCountryCode, "CountryCode",
                     region.isEmpty() ? DefaultFallbackCountryCode : region);
    }
}

Online::UserProfileBody LocalProfileStorage::Load() {
    return {_stored.AccountName.Value(), _stored.AccountAvatarId.Value(), _stored.AccountCountryCode.Value()};
}

// The values are stored before the upload starts, so a failed upload doesn't lose them.
// SaveHandler must be set by then, as calling an empty std::function throws.
Task<bool> LocalProfileStorage::Save(Online::UserProfileBody values) {
    Log::Info("Profile save handler called", "Account");
    _stored.AccountName.Set(values.Name);
    _stored.AccountCountryCode.Set(values.CountryCode);
    _stored.AccountAvatarId.Set(values.AvatarId);
    return SaveHandler();
}

LocalHighlightsStorage::LocalHighlightsStorage(Storage& storage)
    : _text(storage, "key_account_highlights", "{}", Transfer::No),
      _isDirty(storage, "key_account_highlights_is_dirty", false, Transfer::No) {}

Task<bool> LocalHighlightsStorage::Upload() {
    Log::Info("Highlights save handler called", "Account");
    return SaveHandler();
}

// Presence decides, not the value: an elo of 0 is stored, while an absent one leaves the old
// rating in place.
void LocalRating::Take(std::optional<int> elo, std::optional<int> xp) {
    if (elo) {
        _stats.EloRating.Set(*elo);
    }
    if (xp) {
        _stats.XpRating.Set(*xp);
    }
}

} // namespace Chess::Accounts
