#pragma once

#include "core/storage/storage_entry.h"
#include "runtime/pool.h"

namespace Chess {

/// A stored entry for a large value, whose JSON is read and built on a pool thread.
template <class T>
class StorageEntryAsync : public StorageEntryBase, public LifetimeOwner {
public:
    StorageEntryAsync(Storage& storage, QString key, T defaultValue, Transfer transfer)
        : StorageEntryBase(storage, std::move(key), StorageCodec<T>::Kind, transfer),
          _default(std::move(defaultValue)) {}

    Task<T> Read() {
        const auto stored = Stored();
        if (_saved || !stored) {
            co_return _saved.value_or(_default);
        }
        const auto version = _version;
        std::optional<T> value;
        try {
            value = co_await RunOnPool([raw = *stored] { return StorageCodec<T>::Read(raw); });
        } catch (const std::exception& error) {
            ReportReadError(error);
        }
        if (version != _version) {
            co_return co_await Read();
        }
        if (!value) {
            // The default now stands in for an empty or damaged value, so that this is reported only once.
            _saved.emplace(_default);
        }
        co_return value.value_or(_default);
    }

    /// Of overlapping saves and deletions, the last one called wins.
    Task<> Save(T value) {
        _saved.emplace(value);
        const auto version = ++_version;
        try {
            const Preference raw =
                co_await RunOnPool([value = std::move(value)] { return StorageCodec<T>::Write(value); });
            if (version == _version) {
                Store([&] { return raw; });
            }
        } catch (const std::exception& error) {
            ReportSaveError(error);
        }
    }

private:
    void DropCache() override {
        _saved.reset();
        ++_version;
    }

    const T _default;
    std::optional<T> _saved;
    unsigned _version = 0;
};

} // namespace Chess
