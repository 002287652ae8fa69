/*
 * Gives one running game sole use of its folder and reads and replaces whole files in it. The
 * constructor takes the lock and raises if it can't, so an existing object implies that the lock
 * is held.
 */
#include "platform/data_folder.h"

#include "runtime/format.h"

#include <QFile>
#include <QStandardPaths>

#include <filesystem>

namespace Chess {

QString DataFolder::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// `_lock` gets its path from `_folder`, so `_folder` must stay declared first.
DataFolder::DataFolder(const QString& path) : _folder(path), _lock(PathOf("game.lock")) {
    // A lock is stale only when its process is gone, however long the game has been running.
    _lock.setStaleLockTime(0);
    // The folder must exist before the lock file can be made in it. tryLock doesn't wait.
    if (QDir().mkpath(Path()) && _lock.tryLock()) {
        return;
    }
    // If mkpath failed, the lock was never tried and reports no error, which rightly leads to the
    // second message.
    throw std::runtime_error(_lock.error() == QLockFile::LockFailedError
                                 ? fmt::format("Another game is using the data folder {}", Path())
                                 : fmt::format("Cannot write to the data folder {}", Path()));
}

void DataFolder::ReportDamaged(const QString& name, const QString& why) const {
    if (_report) {
        _report(Format("{} is damaged and counts as absent: {}", PathOf(name), why));
    }
}

std::optional<QByteArray> DataFolder::Read(const QString& name) const {
    QFile file(PathOf(name));
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

void DataFolder::Write(const QString& name, const QByteArray& content) const {
    QFile aside(PathOf(name + ".new"));
    // Access is narrowed to the owner before any content is written, and flush brings write errors
    // to light before the old file is replaced.
    const bool isWritten = aside.open(QIODevice::WriteOnly) &&
                           aside.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                           aside.write(content) == content.size() && aside.flush();
    if (!isWritten) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", PathOf(name), aside.errorString()));
    }
    aside.close();
    // Unlike QFile::rename, this replaces an existing file. It raises by itself on failure.
    std::filesystem::rename(aside.filesystemFileName(), QFile(PathOf(name)).filesystemFileName());
}

} // namespace Chess
