#include "backend/storage/private_files.h"

#include "runtime/format.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace Chess::Backend::PrivateFiles {
namespace {

constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

std::runtime_error FileError(const QString& path, const QString& problem) {
    return std::runtime_error(Format("{}: {}", path, problem).toStdString());
}

} // namespace

void PrepareFolder(const QString& path) {
    if (!QDir(path).exists()) {
        if (QDir().mkpath(path)) {
            QFile::setPermissions(path, OwnerOnly | QFile::ExeOwner);
        }
        return;
    }
    const QFile::Permissions permissions = QFileInfo(path).permissions();
    if (permissions & (QFile::WriteGroup | QFile::WriteOther)) {
        throw FileError(path,
                        "other users can write into this data folder and could replace its signing key; "
                        "let only its owner write into it (chmod go-w).");
    }
    if (permissions & (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther)) {
        qWarning().noquote() << path
                             << "can be listed by other users: its files are private, but chmod 700 hides "
                                "even their names.";
    }
}

void Restrict(const QString& path) {
    if (QFile::exists(path) && !QFile::setPermissions(path, QFile::permissions(path) & OwnerOnly)) {
        throw FileError(path, "can't make it private to its owner.");
    }
}

void Write(const QString& path, const QByteArray& content) {
    const QString draft = path + ".new";
    QFile::remove(draft);
    QFile file(draft);
    if (!file.open(QFile::WriteOnly | QFile::NewOnly, OwnerOnly) || file.write(content) != content.size() ||
        !file.flush()) {
        const QString problem = file.errorString();
        file.remove();
        throw FileError(path, "can't be written: " + problem);
    }
    file.close();
    // A rename replaces the file at once, so a crash leaves either the old text or the new one.
    if (std::rename(QFile::encodeName(draft).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(draft);
        throw FileError(path, "can't be replaced.");
    }
}

std::optional<QByteArray> Read(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return std::nullopt;
    }
    if (!file.open(QFile::ReadOnly)) {
        throw FileError(path, "can't be read: " + file.errorString());
    }
    return file.readAll();
}

QString FreeNumberedName(const QString& path, const QStringList& suffixes) {
    for (int number = 1;; ++number) {
        const QString name = Format("{}.{}", path, number);
        if (std::ranges::none_of(suffixes,
                                 [&](const QString& suffix) { return QFile::exists(name + suffix); })) {
            return name;
        }
    }
}

} // namespace Chess::Backend::PrivateFiles
