#pragma once

#include <QDir>
#include <QLockFile>

#include <functional>
#include <optional>

namespace Chess {

/// The game's own writable folder, held against other running games for as long as this object lives.
class DataFolder {
public:
    /// Where the system keeps this user's game data.
    static QString DefaultPath();

    /// Creates the folder. Raises, with a line fit for the player, if it can't be written or is in use.
    explicit DataFolder(const QString& path);

    QString Path() const { return _folder.absolutePath(); }
    QString PathOf(const QString& name) const { return _folder.absoluteFilePath(name); }

    /// None if there is no such file.
    std::optional<QByteArray> Read(const QString& name) const;
    /// Writes aside and renames, so a kill leaves the old content or the new. Raises on failure.
    void Write(const QString& name, const QByteArray& content) const;

    /// Hears of each file that a reader found and could not use, which then counts as absent.
    void SetDamageReport(std::function<void(const QString& line)> report) { _report = std::move(report); }
    /// For a reader of NAME, whose content is not what was written.
    void ReportDamaged(const QString& name, const QString& why) const;

private:
    QDir _folder;
    QLockFile _lock;
    std::function<void(const QString&)> _report;
};

} // namespace Chess
