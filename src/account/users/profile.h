#pragma once

#include "online/protocol/user_records.h"
#include "runtime/task.h"

namespace Chess::Accounts {

class ProfileImmutableException : public std::logic_error {
public:
    ProfileImmutableException() : std::logic_error("Profile is immutable") {}
};

/// Where a profile that may be edited is kept.
class IProfileStore {
public:
    virtual Online::UserProfileBody Load() = 0;
    virtual Task<bool> Save(Online::UserProfileBody values) = 0;
    virtual bool IsDirty() = 0;
    virtual void SetDirty(bool isDirty) = 0;

protected:
    ~IProfileStore() = default;
};

/// A player's public face. Only the signed-in player's has a store; editing or saving any other raises
/// `ProfileImmutableException`.
class Profile : public LifetimeOwner {
public:
    Profile() = default;
    /// Loads the stored values. Edits that an earlier run could not upload stay dirty.
    explicit Profile(IProfileStore& store);

    const QString& Name() const { return _values.Name; }
    const QString& CountryCode() const { return _values.CountryCode; }
    int AvatarId() const { return _values.AvatarId; }
    bool Vip() const { return _vip; }
    const Online::UserProfileBody& Values() const { return _values; }

    void SetName(const QString& name) { Set(_values.Name, name); }
    void SetCountryCode(const QString& code) { Set(_values.CountryCode, code); }
    void SetAvatarId(int id) { Set(_values.AvatarId, id); }
    void SetVip(bool isVip) { Set(_vip, isVip); }

    /// True while there are edits that the backend hasn't got.
    bool IsDirty() const { return _store && _store->IsDirty(); }
    void SetDirty(bool isDirty) { Store().SetDirty(isDirty); }

    /// Goes back to the stored values, which count as clean.
    void Reload();
    /// Stores and uploads the profile if it is dirty, or when forced. True if it is clean afterwards.
    Task<bool> Save(bool forceSave = false);

    /// Takes the server's values, in memory only. They never replace edits that are still to be uploaded.
    void UpdateFromData(const QString& name, const QString& countryCode, int avatarId, bool vip);

private:
    IProfileStore& Store() const;

    template <class T>
    void Set(T& field, const T& value) {
        IProfileStore& store = Store();
        if (field != value) {
            field = value;
            store.SetDirty(true);
        }
    }

    IProfileStore* _store = nullptr;
    Online::UserProfileBody _values;
    bool _vip = false;
};

} // namespace Chess::Accounts
