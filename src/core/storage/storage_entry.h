#pragma once

#include "core/storage/storage_codec.h"

namespace Chess {

/// Whether an entry travels with the account to another device.
enum class Transfer { No, Yes };

/// What all stored entries share, whatever their type.
class StorageEntryBase {
public:
    StorageEntryBase(const StorageEntryBase&) = delete;
    StorageEntryBase& operator=(const StorageEntryBase&) = delete;

    const QString& Key() const { return _key; }
    bool Exists() const { return Stored().has_value(); }
    /// The next read gives the default again.
    void Delete();

protected:
    friend class Storage;

    StorageEntryBase(Storage& storage, QString key, PrefType type, Transfer transfer);
    virtual ~StorageEntryBase();

    virtual void DropCache() = 0;

    std::optional<Preference> Stored() const { return _storage.Preferences().Find(_key); }
    /// Failures are logged and reported, never raised.
    void Store(const std::function<Preference()>& encode);
    void ReportReadError(const std::exception& error) const;
    void ReportSaveError(const std::exception& error) const;

private:
    Storage& _storage;
    const QString _key;
};

/// A typed value that outlasts the run. It is cached after the first read and written at once when set;
/// neither ever raises. A feature declares its entries as one service:
///
///     struct RateAppStorage {
///         Storage& Store;
///         StorageEntry<int> PromptCount{Store, "key_prompt_count", 0, Transfer::Yes};
///     };
template <class T>
class StorageEntry : public StorageEntryBase {
public:
    StorageEntry(Storage& storage, QString key, T defaultValue, Transfer transfer)
        : StorageEntryBase(storage, std::move(key), StorageCodec<T>::Kind, transfer),
          _default(std::move(defaultValue)) {}

    /// The stored value, or the default if there is none or it can't be read.
    T Value() const {
        if (!_cache) {
            _cache.emplace(Load());
        }
        return *_cache;
    }

    /// As `Value`, but a stored value that can't be read raises, for a caller that handles that itself.
    T ValueOrThrow() const {
        if (!_cache) {
            const auto stored = Stored();
            _cache.emplace(stored ? StorageCodec<T>::Read(*stored).value_or(_default) : _default);
        }
        return *_cache;
    }

    const T& Default() const { return _default; }

    void Set(T value) {
        _cache.emplace(std::move(value));
        Store([this] { return StorageCodec<T>::Write(*_cache); });
    }

    /// Changes the value in place: `Wins.Update([&](auto& wins) { ++wins[roomId]; })`.
    void Update(const auto& change) {
        T value = Value();
        change(value);
        Set(std::move(value));
    }

    /// Adds to a number and answers the new value.
    T Add(T amount)
        requires std::is_arithmetic_v<T>
    {
        Set(Value() + amount);
        return Value();
    }

    /// Writes the value that was last read or set, or the default for an absent key.
    void Save() {
        if (_cache || !Exists()) {
            Set(Value());
        }
    }

private:
    void DropCache() override { _cache.reset(); }

    T Load() const {
        try {
            const auto stored = Stored();
            return stored ? StorageCodec<T>::Read(*stored).value_or(_default) : _default;
        } catch (const std::exception& error) {
            ReportReadError(error);
            return _default;
        }
    }

    const T _default;
    mutable std::optional<T> _cache;
};

} // namespace Chess
