#include "core/storage/storage.h"

#include "core/storage/storage_entry.h"
#include "core/storage/transfer_code.h"
#include "core/tasks/async_task_utils.h"

namespace Chess {

static void to_json(Json& json, const IndexEntry& record) {
    json = {{"Type", record.Type}, {"Transferable", record.Transferable}};
}

static void from_json(const Json& json, IndexEntry& record) {
    ReadMember(json, "Type", record.Type);
    ReadMember(json, "Transferable", record.Transferable);
}

namespace {

constexpr const char* Prefix = "StorageEntry";
constexpr Duration IndexSaveDelay = 2s;
constexpr std::array KindNames{"Int", "Float", "String"};

} // namespace

Storage::Storage(PreferenceStore& preferences, AsyncTaskUtils& tasks)
    : _preferences(preferences), _tasks(tasks) {
    if (const QString error = preferences.LoadError(); !error.isEmpty()) {
        Log::Error("Preferences are damaged: " + error, Prefix, Log::Breadcrumb);
    }
    Detail::SkipOnError(
        [this] { from_json(ParseJson(_preferences.GetString(KeyStorageIndex, "{}")), _index); });
    _preferences.OnRolledBack([this] {
        for (auto* entry : _entries) {
            entry->DropCache();
        }
        emit Replaced();
    });
}

Storage::~Storage() {
    _preferences.OnRolledBack({});
}

QString Storage::Export() const {
    OrderedMap<QString, Preference> values;
    QStringList keys;
    for (const auto& [key, record] : _index) {
        const auto value = _preferences.Find(key);
        if (value && !record.Transferable) {
            Log::Warning([&] { return "Entry " + key + " not transferable, skipping"; });
        } else if (value && static_cast<PrefType>(value->index()) == record.Type) {
            // A value kept as another kind than its entry's is not what the entry would read: left behind.
            values[key] = *value;
            keys << key;
        }
    }
    const QString code = TransferCode::Encode(values);
    // Only names and sizes: the values are what the transfer code carries, and the code never reaches a log.
    Log::Info([&] { return "Exported JSON: keys " + keys.join(", "); }, Prefix);
    Log::Info([&] { return Format("Exported Base64 ({0})", code.size()); }, Prefix);
    return code;
}

bool Storage::Import(const QString& serialized) {
    if (serialized.isEmpty()) {
        Log::Error("Import(): serialized string must not be empty", Prefix);
        return false;
    }
    try {
        const auto values = TransferCode::Decode(serialized);
        // A count, not the text: the values are the player's, as in the export.
        Log::Info([&] { return Format("Unserialized JSON: {} keys", values.size()); }, Prefix);
        Replace(values);
    } catch (const std::exception& error) {
        Log::Error([&] { return Format("Error importing data: {0}", error.what()); }, Prefix);
        return false;
    }
    emit Replaced();
    return true;
}

void Storage::ClearAll() {
    Replace({});
    emit Replaced();
}

void Storage::Replace(const OrderedMap<QString, Preference>& values) {
    _preferences.WriteTogether([&] {
        for (auto* entry : _entries) {
            entry->Delete();
        }
        _preferences.DeleteAll();
        for (const auto& [key, value] : values) {
            // Without the value, as in the export.
            Log::Info([&] { return Format("Import [{0}]: {1}", KindNames[value.index()], key); }, Prefix);
            try {
                _preferences.Set(key, value);
            } catch (const std::exception&) {
                Log::Error("Import error: " + key, Prefix);
            }
        }
        // At once, not when the next entry is built: after a restart before that, the keys of entries made
        // on demand would be missing from the index, and the next export would leave their values behind.
        SaveIndex();
    });
}

void Storage::Register(StorageEntryBase& entry, IndexEntry record) {
    _entries.push_back(&entry);
    _index[entry.Key()] = record;
    _tasks.OnceATime("storage-save-index", IndexSaveDelay, [this, lifetime = Lifetime()] {
        if (!lifetime.stop_requested()) {
            SaveIndex();
        }
    });
}

void Storage::Unregister(StorageEntryBase& entry) {
    std::erase(_entries, &entry);
}

void Storage::SaveIndex() {
    _preferences.Set(KeyStorageIndex, ToText(_index));
    Log::Info("Index saved", Prefix);
}

} // namespace Chess
