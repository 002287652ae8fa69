#pragma once

#include "core/json/ordered_map.h"
#include "platform/preference_store.h"
#include "runtime/lifetime.h"

namespace Chess {

class AsyncTaskUtils;
class StorageEntryBase;

/// How a value is kept; the numbers are stored, and follow the alternatives of `Preference`.
enum class PrefType { Int = 0, Float = 1, String = 2 };

struct IndexEntry {
    PrefType Type = PrefType::Int;
    bool Transferable = false;
};

/// Knows every stored entry, so that they can move to another device or be wiped together.
class Storage : public QObject, public LifetimeOwner {
    Q_OBJECT

public:
    static constexpr const char* KeyStorageIndex = "key_storage_index";

    Storage(PreferenceStore& preferences, AsyncTaskUtils& tasks);
    ~Storage() override;

    PreferenceStore& Preferences() const { return _preferences; }

    /// The transfer code: every transferable value that is stored.
    QString Export() const;
    /// Replaces all preferences with those of a transfer code. A bad code changes nothing and gives false.
    bool Import(const QString& serialized);
    /// Deletes every preference, whether an entry manages it or not. Only the index stays.
    void ClearAll();

signals:
    /// After `Import` and `ClearAll`, and after a joint write was undone: whatever was derived from stored
    /// values is out of date.
    void Replaced();

private:
    friend class StorageEntryBase;

    void Register(StorageEntryBase& entry, IndexEntry record);
    void Unregister(StorageEntryBase& entry);
    void SaveIndex();
    void Replace(const OrderedMap<QString, Preference>& values);

    PreferenceStore& _preferences;
    AsyncTaskUtils& _tasks;
    std::vector<StorageEntryBase*> _entries;
    OrderedMap<QString, IndexEntry> _index;
};

} // namespace Chess
