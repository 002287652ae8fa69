#pragma once

#include "platform/data_folder.h"
#include "platform/preference_store.h"

#include <map>

namespace Chess {

/// Preferences as one JSON file in the data folder. A damaged file is set aside and counts as absent.
class FilePreferenceStore : public PreferenceStore {
public:
    static constexpr const char* FileName = "preferences.json";

    explicit FilePreferenceStore(DataFolder& folder);

    std::optional<Preference> Find(const QString& key) const override;
    void Set(const QString& key, Preference value) override;
    void DeleteKey(const QString& key) override;
    void DeleteAll() override;
    void WriteTogether(const std::function<void()>& changes) override;
    QString LoadError() const override { return _loadError; }
    void OnRolledBack(std::function<void()> listener) override { _rolledBack = std::move(listener); }

private:
    void Flush();

    DataFolder& _folder;
    std::map<QString, Preference> _values;
    QString _loadError;
    std::function<void()> _rolledBack;
    int _openBatches = 0;
    bool _hasUnsavedChanges = false;
};

} // namespace Chess
