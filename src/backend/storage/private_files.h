#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Chess::Backend {

/// The data folder holds the signing key, so whatever the backend keeps there is for its owner alone,
/// whoever made the folder.
namespace PrivateFiles {

/// Makes the folder, closed to others, if it is missing. Raises an error if others may write into it, since
/// they could swap the key for one of their own; warns if they may look into it.
void PrepareFolder(const QString& path);
/// Takes every permission from all but the owner. A missing file is left alone.
void Restrict(const QString& path);
/// Writes the whole file or, on failure, raises an error and leaves the old one. Only its owner may read it.
void Write(const QString& path, const QByteArray& content);
/// Empty if there is no such file; raises an error if it can't be read.
std::optional<QByteArray> Read(const QString& path);
/// The first of `path.1`, `path.2`, … that is taken by no file, with any of the given suffixes.
QString FreeNumberedName(const QString& path, const QStringList& suffixes);

} // namespace PrivateFiles
} // namespace Chess::Backend
