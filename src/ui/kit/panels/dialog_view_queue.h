#pragma once

#include <QJSValue>
#include <QPointer>
#include <QQuickItem>
#include <qqmlregistration.h>

#include <deque>
#include <functional>

namespace Chess {

/// Dialogs that wait their turn over one overlay, and who is told when the last one has gone. A screen makes
/// a new queue with its overlay each time it is enabled.
class DialogViewQueue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* overlay READ Overlay WRITE SetOverlay NOTIFY overlayChanged)
    Q_PROPERTY(bool isAnyDialogActive READ IsAnyDialogActive CONSTANT)
    Q_PROPERTY(int count READ Count CONSTANT)
    Q_PROPERTY(bool hasOnQueueEmptyListener READ HasOnQueueEmptyListener NOTIFY onQueueEmptyListenerChanged)

public:
    using Action = std::function<void()>;

    explicit DialogViewQueue(QObject* parent = nullptr) : QObject(parent) {}
    explicit DialogViewQueue(QQuickItem* overlay, QObject* parent = nullptr)
        : QObject(parent), _overlay(overlay) {}

    QQuickItem* Overlay() const { return _overlay; }
    void SetOverlay(QQuickItem* overlay);
    bool IsAnyDialogActive() const { return _isAnyDialogActive; }
    int Count() const { return static_cast<int>(_dialogQueue.size()); }

    void SetOnQueueEmptyListener(Action action);
    /// A JavaScript function; anything else clears the listener.
    Q_INVOKABLE void setOnQueueEmptyListener(const QJSValue& action);
    Q_INVOKABLE void clearOnQueueEmptyListener() { SetOnQueueEmptyListener({}); }
    bool HasOnQueueEmptyListener() const { return static_cast<bool>(_onQueueEmptyAction); }

signals:
    void overlayChanged();
    void onQueueEmptyListenerChanged();

private:
    QPointer<QQuickItem> _overlay;
    std::deque<QPointer<QQuickItem>> _dialogQueue;
    bool _isAnyDialogActive = false;
    Action _onQueueEmptyAction;
};

} // namespace Chess
