/*
 * Does the part of a stored entry that is independent of its value type. Failed writes and
 * deletions are logged and recorded here, not passed on, so callers get no sign of them.
 */
#include "core/storage/storage_entry.h"

#include "core/log/log.h"

namespace Chess {
namespace {

void Report(const char* action, const QString& key, const std::exception& error) {
    Log::Error(Format("Error {0} value for key {1}: {2}", action, key, error.what()), "StorageEntry",
               Log::Breadcrumb);
    Log::RecordException(error);
}

} // namespace

StorageEntryBase::StorageEntryBase(Storage& storage, QString key, PrefType type, Transfer transfer)
    : _storage(storage), _key(std::move(key)) {
    // Comes after _key is set, because Register() files the record under Key() at once.
    _storage.Register(*this, {type, transfer == Transfer::Yes});
}

StorageEntryBase::~StorageEntryBase() {
    _storage.Unregister(*this);
}

void StorageEntryBase::Delete() {
    // Dropped first, so that no cached value survives a failed deletion.
    DropCache();
    try {
        _storage.Preferences().DeleteKey(_key);
    } catch (const std::exception& error) {
        ReportSaveError(error);
    }
}

void StorageEntryBase::Store(const std::function<Preference()>& encode) {
    try {
        // encode() runs inside the try, so a failed conversion is reported like a failed write.
        _storage.Preferences().Set(_key, encode());
    } catch (const std::exception& error) {
        ReportSaveError(error);
    }
}

void StorageEntryBase::ReportReadError(const std::exception& error) const {
    Report("reading", _key, error);
}

void StorageEntryBase::ReportSaveError(const std::exception& error) const {
    Report("saving", _key, error);
}

} // namespace Chess
