#pragma once

#include <QObject>
#include <QString>

namespace Chess::Game {

/// The counter badge on a paid button: how many uses are left, or a plus sign that offers more.
/// `HintBadge.qml` draws it.
class HintBadge : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool IsVisible READ IsVisible NOTIFY changed)
    Q_PROPERTY(bool IsInteractable READ IsInteractable NOTIFY changed)
    Q_PROPERTY(QString Counter READ Counter NOTIFY changed)
    /// The counter's size in type units, or 0 when it fits itself to the badge.
    Q_PROPERTY(int FontSize READ FontSize NOTIFY changed)
    /// Which background: there is something to use, or not.
    Q_PROPERTY(bool IsAvailable READ IsAvailable NOTIFY changed)

public:
    static constexpr auto PlusSign = "+";
    static constexpr int PlusSignFontSize = 64;

    bool IsVisible() const { return _isVisible; }
    bool IsInteractable() const { return _isInteractable; }
    QString Counter() const { return _counter; }
    int FontSize() const { return _fontSize; }
    bool IsAvailable() const { return _isAvailable; }

    void SetVisibility(bool isVisible);
    /// Tints the background pale while its button can't be used.
    void SetInteractable(bool isInteractable);
    void SetValue(int value);
    void ShowPlusSign();

signals:
    void changed();

private:
    QString _counter;
    int _fontSize = 0;
    bool _isVisible = false;
    bool _isInteractable = true;
    bool _isAvailable = false;
};

} // namespace Chess::Game
