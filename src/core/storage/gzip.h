#pragma once

#include <QByteArray>

namespace Chess::Gzip {

QByteArray Compress(const QByteArray& data);
/// Raises if the data is no whole gzip stream, or unpacks to more than the limit.
QByteArray Decompress(const QByteArray& data, qsizetype maxBytes);

} // namespace Chess::Gzip
