/*
 * Loads the preferences into a map once, answers reads from it, and rewrites the whole file after
 * a change. Set, DeleteKey and DeleteAll change the map, mark it unsaved and call Flush, which
 * holds back while a batch is open. WriteTogether opens that batch and puts the map back if the
 * action or the write raises.
 */
#include "platform/desktop/file_preference_store.h"

#include "runtime/format.h"
#include "runtime/json.h"

#include <QScopeGuard>

namespace Chess {

FilePreferenceStore::FilePreferenceStore(DataFolder& folder) : _folder(folder) {
    const auto content = folder.Read(FileName);
    if (!content) {
        return;
    }
    const auto json = TryParseJson(*content);
    if (!json || !json->is_object()) {
        const QString copy = folder.PathOf(FileName) + ".damaged";
        // QFile::rename doesn't replace an existing file, so an older copy has to go first.
        QFile::remove(copy);
        QFile::rename(folder.PathOf(FileName), copy);
        _loadError = Format("{} is not a JSON object; it was kept as {}", FileName, copy);
        return;
    }
    for (const auto& [name, value] : json->items()) {
        const QString key = QString::fromStdString(name);
        if (value.is_number_integer()) {
            _values[key] = value.get<int>();
        } else if (value.is_number_float()) {
            _values[key] = value.get<float>();
        } else if (value.is_string()) {
            _values[key] = value.get<QString>();
        }
    }
}

std::optional<Preference> FilePreferenceStore::Find(const QString& key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

void FilePreferenceStore::Set(const QString& key, Preference value) {
    // Compared before the assignment, and by kind too: 1 over 1.0f is a change, 1 over 1 isn't.
    _hasUnsavedChanges |= Find(key) != value;
    _values[key] = std::move(value);
    Flush();
}

void FilePreferenceStore::DeleteKey(const QString& key) {
    _hasUnsavedChanges |= _values.erase(key) > 0;
    Flush();
}

void FilePreferenceStore::DeleteAll() {
    _values.clear();
    _hasUnsavedChanges = true;
    Flush();
}

void FilePreferenceStore::WriteTogether(const std::function<void()>& changes) {
    if (_openBatches > 0) {
        // The outermost batch keeps or undoes everything.
        changes();
        return;
    }
    auto before = _values;
    const bool hadUnsavedChanges = _hasUnsavedChanges;
    try {
        {
            ++_openBatches;
            const auto close = qScopeGuard([this] { --_openBatches; });
            changes();
        }
        // Runs after the guard has brought the count back to 0; inside the block Flush would
        // return without writing.
        Flush();
    } catch (...) {
        // Neither memory nor the file may hold part of a batch that wasn't kept.
        _values = std::move(before);
        _hasUnsavedChanges = hadUnsavedChanges;
        if (_rolledBack) {
            _rolledBack();
        }
        throw;
    }
}

void FilePreferenceStore::Flush() {
    if (_openBatches > 0 || !_hasUnsavedChanges) {
        return;
    }
    // An empty store must be written as {}: a default Json is null, which the constructor would
    // set aside as damaged.
    Json json = Json::object();
    for (const auto& [key, value] : _values) {
        json[key.toStdString()] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    _folder.Write(FileName, ToText(json).toUtf8());
    // Cleared only after the write, so a change whose write raised stays marked as unsaved.
    _hasUnsavedChanges = false;
}

} // namespace Chess
