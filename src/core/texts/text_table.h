#pragma once

#include <QHash>
#include <QStringList>

namespace Chess {

using TextTable = QHash<QString, QString>;

/// Reads a JSON object of texts. A nested object's texts get the key "outer_inner".
/// Raises if the text is no such object.
TextTable ParseTextTable(const QString& json);

/// Puts the arguments in place of {0}, {1}... Braces inside the arguments mean nothing.
QString FillPlaceholders(const QString& pattern, const QStringList& arguments);

} // namespace Chess
