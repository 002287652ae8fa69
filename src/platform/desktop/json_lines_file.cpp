/*
 * Stamps each record with the UTC time, turns it into a line and queues it; while writing is
 * enabled the queue is emptied at once. Both public calls take the mutex before WritePending,
 * which doesn't lock by itself.
 */
#include "platform/desktop/json_lines_file.h"

#include <QDateTime>
#include <QFile>

namespace Chess {
namespace {

constexpr std::size_t MaxPendingRecords = 200;

} // namespace

void JsonLinesFile::SetEnabled(bool isEnabled) {
    const std::scoped_lock lock(_mutex);
    _isEnabled = isEnabled;
    WritePending();
}

void JsonLinesFile::Append(Json record) {
    record["time"] = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    const std::scoped_lock lock(_mutex);
    _pending.push_back(ToText(record).toUtf8() + '\n');
    // Matters while writing is disabled: the 201st waiting record pushes out the oldest.
    if (_pending.size() > MaxPendingRecords) {
        _pending.pop_front();
    }
    WritePending();
}

void JsonLinesFile::WritePending() {
    for (; _isEnabled && !_pending.empty(); _pending.pop_front()) {
        QFile file(_path);
        if (file.size() + _pending.front().size() > MaxBytes) {
            QFile::remove(_path + ".old");
            QFile::rename(_path, _path + ".old");
        }
        if (file.open(QIODevice::Append)) {
            file.write(_pending.front());
        }
    }
}

} // namespace Chess
