#pragma once

#include <QString>

/// The binary wrapping of one text, as found in transfer codes and ".pso" files.
namespace Chess::StringRecord {

QByteArray Write(const QString& text);
/// Raises if the bytes are anything but one whole record.
QString Read(const QByteArray& record);

} // namespace Chess::StringRecord
