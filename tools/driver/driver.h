#pragma once

#include "driver/pacer.h"

#include <QPoint>
#include <QSize>

class QQuickItem;

namespace Chess::Driving {

/// The game didn't do what the driver waited for, or refused what it was asked.
class DriverError : public std::runtime_error {
public:
    explicit DriverError(const QString& why) : std::runtime_error(why.toStdString()) {}
};

/// Lets a driven game run with no display too, though it then draws no particles. Call it first in `main`.
void UseAnyDisplay();

/// Plays the running game as a player would, with real pointer and key events.
///
/// Items go by their `objectName`, or by a path of names: "ShopView/buyButton". A view that was opened by
/// name has that name. Whatever needs an item waits for it, skipping the game's time, and raises
/// `DriverError` if it stays hidden, disabled or covered.
class Driver {
public:
    /// In the game's time.
    static constexpr Duration DefaultPatience = 30s;

    void Wait(const QString& name, Duration patience = DefaultPatience);
    void WaitGone(const QString& name, Duration patience = DefaultPatience);
    /// Until the item's text contains this one.
    void WaitForText(const QString& name, const QString& text, Duration patience = DefaultPatience);
    void WaitUntil(const std::function<bool()>& condition, const QString& what = "the condition",
                   Duration patience = DefaultPatience);
    void Advance(Duration duration) { _pacer->Advance(duration); }
    void SetSkipsTime(bool skipsTime) { _pacer->SetSkipsTime(skipsTime); }
    void SetKeepsRealTime(bool keepsRealTime) { _pacer->SetKeepsRealTime(keepsRealTime); }
    void SetWaitStridesGrow(bool grow) { _pacer->SetWaitStridesGrow(grow); }
    void SetWorkWatch(Pacer::WorkWatch watch) { _pacer->SetWorkWatch(std::move(watch)); }
    /// Of the window, from the next `Attach`: a phone-shaped 540 x 960 unless set.
    void SetWindowSize(QSize size) { _windowSize = size; }

    /// These two answer for this moment, without waiting.
    bool IsShown(const QString& name);
    bool CanTap(const QString& name);
    QQuickItem& Item(const QString& name);
    /// The item's `text`, or else the texts inside it joined by " | ".
    QString Text(const QString& name);
    QVariant Property(const QString& name, const char* property);
    /// A line for each named item in view: its name, "[tap]" if it can be tapped, and its text.
    QStringList List();

    /// Scrolls the item into view first, if it is in something that scrolls.
    void Tap(const QString& name);
    /// Taps the two squares of a move such as "e2e4": the items "square_e2" and "square_e4".
    void Move(const QString& move);
    void Press(const QString& name);
    /// Moves the pressed pointer onto an item.
    void MoveTo(const QString& name);
    void Release();
    /// With the mouse, and quick: a board hears a press and a release. To lift a piece, hold it first with
    /// `Press` and `Advance`.
    void Drag(const QString& from, const QString& to);
    /// Drags from an item's centre by a distance in stage units.
    void Swipe(const QString& name, QPoint distance);
    /// Scrolls a list from its start until the row, which may not exist yet, is in view.
    void ScrollTo(const QString& list, const QString& name);
    /// Into the field that was tapped last. '\n' is the enter key and '\b' backspace.
    void Type(const QString& text);
    void Back();

    /// The screen as a player sees it once the game has run on for `SettleTime`, so that the fades and
    /// slides of a change of screen, which start as an item shows, have ended.
    void Shot(const QString& file);
    static constexpr Duration SettleTime = 1s;
    /// For looking at a view by itself: opens it as a "scene", "popup", "panel" or "dialog".
    void Open(const QString& kind, const QString& view);

    /// Starts driving a game. It must be let go of before the game ends.
    void Attach(Application& game);
    void Detach() { _pacer.reset(); }

private:
    QQuickItem& Root() const;
    QQuickItem& WaitForTappable(const QString& name);
    void WaitFor(const std::function<QString()>& obstacle, Duration patience);
    void GlideTo(QPoint target);

    Application* _game = nullptr;
    std::optional<Pacer> _pacer;
    QPoint _pointer;
    QSize _windowSize{540, 960};
};

} // namespace Chess::Driving
