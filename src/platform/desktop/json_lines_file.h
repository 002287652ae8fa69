#pragma once

#include "runtime/json.h"

#include <deque>
#include <mutex>

namespace Chess {

/// A file of dated JSON records, one a line. When it is full it becomes "NAME.old" and starts again.
/// Records wait in memory until writing is enabled. Any thread may call it; failures are ignored.
class JsonLinesFile {
public:
    static constexpr qint64 MaxBytes = 512 * 1024;

    explicit JsonLinesFile(QString path) : _path(std::move(path)) {}

    void SetEnabled(bool isEnabled);
    void Append(Json record);

private:
    void WritePending();

    const QString _path;
    std::mutex _mutex;
    std::deque<QByteArray> _pending;
    bool _isEnabled = false;
};

} // namespace Chess
