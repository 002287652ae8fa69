/*
 * Reads a whole file from the Qt resource tree as UTF-8 text; one that can't be opened gives
 * nullopt.
 */
#include "core/json/loading_model_helper.h"

#include <QFile>

namespace Chess {

std::optional<QString> ReadResource(const QString& path) {
    QFile file(":/" + path);
    return file.open(QIODevice::ReadOnly) ? std::optional(QString::fromUtf8(file.readAll())) : std::nullopt;
}

} // namespace Chess
