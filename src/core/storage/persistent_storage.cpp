/*
 * Keeps each object as JSON text in a file of its own. Saving and loading share ForEachFile(),
 * which catches what one object raises, so the others are still handled.
 */
#include "core/storage/persistent_storage.h"

#include "core/log/log.h"
#include "core/storage/string_record.h"

namespace Chess {
namespace {

constexpr const char* FileExtension = ".pso";
constexpr const char* Prefix = "PersistentStorageMVVM";

} // namespace

void PersistentStorage::SaveObjects() const {
    ForEachFile("save", [this](const QString& file, const Persisted& object) {
        _folder.Write(file, StringRecord::Write(ToText(object.Write())));
    });
}

void PersistentStorage::LoadObjects() {
    ForEachFile("load", [this](const QString& file, const Persisted& object) {
        // An absent file is normal, as on a first start, and is skipped without a log entry.
        if (const auto content = _folder.Read(file)) {
            object.Overwrite(ParseJson(StringRecord::Read(*content)));
        }
    });
}

void PersistentStorage::Clear(const DataFolder& folder) {
    for (const QString& file : QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden)) {
        if (file.endsWith(FileExtension)) {
            Log::Info(Format("Clear: Delete file: {} => {}", folder.PathOf(file), FileExtension), Prefix);
            QFile::remove(folder.PathOf(file));
        }
    }
}

void PersistentStorage::ForEachFile(const char* action,
                                    const std::function<void(const QString&, const Persisted&)>& use) const {
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        // The position is part of the stored format. With the name "shared", the first object owns
        // shared_0.pso; putting a new object before it would make the new one read that file.
        const QString file = Format("{0}_{1}{2}", _persisterName, i, FileExtension);
        try {
            use(file, _objects[i]);
        } catch (const std::exception& error) {
            Log::Error(Format("Could not {} {}: {}", action, file, error.what()), Prefix, Log::Breadcrumb);
            Log::RecordException(error);
        }
    }
}

} // namespace Chess
