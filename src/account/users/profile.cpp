/*
 * Holds a player's public values, which are edited in memory and saved through a store, or
 * replaced by server data while no edit is waiting.
 */
#include "account/users/profile.h"

namespace Chess::Accounts {

Profile::Profile(IProfileStore& store) : _store(&store), _values(store.Load()) {}

void Profile::Reload() {
    _values = Store().Load();
    // The VIP flag isn't loaded with the stored values, so it stays off until it is set again.
    _vip = false;
    SetDirty(false);
}

Task<bool> Profile::Save(bool forceSave) {
    IProfileStore& store = Store();
    if (forceSave || IsDirty()) {
        SetDirty(!co_await store.Save(_values));
    }
    co_return !IsDirty();
}

void Profile::UpdateFromData(const QString& name, const QString& countryCode, int avatarId, bool vip) {
    // Taken even while edits are waiting, unlike the values below.
    _vip = vip;
    if (!IsDirty()) {
        _values = {.Name = name, .AvatarId = avatarId, .CountryCode = countryCode};
    }
}

IProfileStore& Profile::Store() const {
    if (!_store) {
        throw ProfileImmutableException();
    }
    return *_store;
}

} // namespace Chess::Accounts
