#pragma once

#include "runtime/task.h"

#include <QMap>

namespace Chess {

using PushData = QMap<QString, QString>;

struct NotificationChannel {
    QString Id;
    QString Name;
    QString Description;
    int Importance = 0;
};

/// Messages that the backend sends to this device.
class PushMessaging : public QObject {
    Q_OBJECT

public:
    /// What the backend needs to address this device; empty if there is none.
    virtual Task<QString> GetTokenAsync() = 0;
    /// Only Android has channels.
    virtual void CreateNotificationChannel(const NotificationChannel&) {}

signals:
    void MessageReceived(const Chess::PushData& data);
};

} // namespace Chess
