#pragma once

#include "runtime/completion.h"

#include <QObject>

namespace Chess {

/// A question of the platform's, which the game's own window draws.
class SandboxSheet : public QObject {
    Q_OBJECT

public:
    bool IsOpen() const { return _closed.has_value(); }

    void Close() {
        if (const auto closed = std::exchange(_closed, std::nullopt)) {
            emit changed();
            closed->TrySetResult();
        }
    }

signals:
    void changed();

protected:
    /// Done when the sheet closes.
    Task<> Open() {
        if (!_closed) {
            _closed.emplace();
            emit changed();
        }
        return _closed->Wait();
    }

private:
    std::optional<Completion<>> _closed;
};

} // namespace Chess
