/*
 * Holds one alert as properties that a window can bind to, with one signal for all three.
 * DisplayDialog fills and shows it, and Dismiss hides it but keeps the text.
 */
#pragma once

#include "platform/alert_dialog.h"

#include <QObject>

namespace Chess {

/// An alert for the game's own window to draw.
class WindowAlertDialog : public QObject, public AlertDialog {
    Q_OBJECT
    Q_PROPERTY(bool isVisible READ IsVisible NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString message READ Message NOTIFY changed)

public:
    bool IsVisible() const { return _isVisible; }
    QString Title() const { return _title; }
    QString Message() const { return _message; }

    void DisplayDialog(const QString& title, const QString& message) override {
        _title = title;
        _message = message;
        _isVisible = true;
        // Sent after all three fields are set, so handlers read the new title and message
        // together. A second alert replaces the first; there is no queue.
        emit changed();
    }
    Q_INVOKABLE void Dismiss() override {
        _isVisible = false;
        emit changed();
    }

signals:
    void changed();

private:
    bool _isVisible = false;
    QString _title;
    QString _message;
};

} // namespace Chess
