#pragma once

#include <QStringList>

/// The record of a game's moves: "e2e4 e7e5".
namespace Chess::LENUtils {

constexpr QChar Separator = u' ';

inline QStringList SplitLen(const QString& record) {
    return record.split(Separator, Qt::SkipEmptyParts);
}

inline QString JoinLen(const QStringList& moves) {
    return moves.join(Separator);
}

} // namespace Chess::LENUtils
