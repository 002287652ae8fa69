#pragma once

#include "core/json/lenient_json.h"
#include "platform/data_folder.h"

namespace Chess {

/// Saves objects as "NAME_0.pso", "NAME_1.pso"... in the data folder. They convert to and from JSON, see
/// `CHESS_JSON_FIELDS`, and outlive this. Failures are logged and reported, never raised: objects load while
/// the app's shared data is created, so one damaged file would otherwise stop every start.
class PersistentStorage {
public:
    template <class... Objects>
    PersistentStorage(DataFolder& folder, QString persisterName, Objects&... objects)
        : _folder(folder), _persisterName(std::move(persisterName)),
          _objects{{[&objects] { return Json(objects); },
                    [&objects](const Json& json) { json.get_to(objects); }}...} {}

    void SaveObjects() const;
    /// An object whose file is absent or damaged stays as it is.
    void LoadObjects();
    /// Deletes the files of every persister.
    static void Clear(const DataFolder& folder);

private:
    struct Persisted {
        std::function<Json()> Write;
        std::function<void(const Json&)> Overwrite;
    };

    void ForEachFile(const char* action,
                     const std::function<void(const QString&, const Persisted&)>& use) const;

    DataFolder& _folder;
    QString _persisterName;
    std::vector<Persisted> _objects;
};

} // namespace Chess
