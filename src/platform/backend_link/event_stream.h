#pragma once

#include "runtime/clock.h"
#include "runtime/json.h"

#include <QWebSocket>

namespace Chess {

/// A socket on which the backend sends JSON objects, and which is opened again whenever it breaks.
class EventStream : public QObject {
    Q_OBJECT

public:
    static constexpr Duration ReopenDelay = 3s;

    EventStream(QNetworkRequest request, Clock& clock);
    ~EventStream() override;

signals:
    void Received(const Chess::Json& event);
    /// Once for each outage, however many attempts it takes.
    void Broke();

private:
    void Open();
    void OnClosed();

    QNetworkRequest _request;
    Clock& _clock;
    QWebSocket _socket;
    Timer _reopening;
    bool _isBroken = false;
};

} // namespace Chess
