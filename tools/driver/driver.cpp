/*
 * Plays the game by finding items by name and sending pointer and key events to its window. A
 * press waits until the item is found and nothing is in its way, scrolling it into view if need
 * be, and then goes out through the pacer. `_pointer` carries the position from a press to the
 * moves and the release that follow, so `Press` comes before them. `Attach` has to come before
 * anything that looks, waits or sends.
 */
#include "driver/driver.h"

#include "driver/item_search.h"
#include "runtime/format.h"
#include "ui/framework/look/stage_scale.h"
#include "ui/framework/navigation/scene_manager.h"
#include "ui/framework/popups/ui_manager.h"
#include "ui/framework/window/game_window.h"

#include <algorithm>

#include <QRegularExpression>
#include <QTest>

namespace Chess::Driving {
namespace {

constexpr int GlideSteps = 8;

/// Moves a Flickable's content by a distance, as far as it goes. False if it doesn't move.
bool ScrollBy(QQuickItem& flickable, QPointF distance) {
    // Handles one axis. With an origin of 0, an extent of 1000 and 400 visible, positions run from
    // 0 to 600, so 500 moved by 200 stops at 600.
    const auto scroll = [&](const char* position, const char* origin, const char* extent, qreal visible,
                            qreal by) {
        const qreal first = flickable.property(origin).toReal();
        const qreal last = first + flickable.property(extent).toReal() - visible;
        const qreal before = flickable.property(position).toReal();
        // Content that fits has no range to move in, and `std::clamp` needs its lower bound not to
        // exceed the upper.
        const qreal after = last > first ? std::clamp(before + by, first, last) : before;
        flickable.setProperty(position, after);
        // Less than a pixel counts as standing still, which lets a caller that scrolls in a loop
        // notice the end.
        return std::abs(after - before) >= 1;
    };
    // Both axes are moved before the results are joined; with the calls inside the `||`, a move in
    // x would skip the one in y.
    const bool hasMovedX = scroll("contentX", "originX", "contentWidth", flickable.width(), distance.x());
    const bool hasMovedY = scroll("contentY", "originY", "contentHeight", flickable.height(), distance.y());
    return hasMovedX || hasMovedY;
}

void ScrollIntoView(const QQuickItem& item) {
    // Goes from the inside out, so each outer Flickable sees the centre where the inner ones have
    // left it.
    for (QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
        if (outer->inherits("QQuickFlickable") && outer->property("interactive").toBool()) {
            const QPointF centre = outer->mapFromScene(CentreOf(item));
            if (!outer->contains(centre)) {
                // Brings the centre to the middle: one at 900 in a height of 400 scrolls by 700
                // and ends at 200, unless the content ends sooner.
                ScrollBy(*outer, centre - QPointF(outer->width(), outer->height()) / 2);
            }
        }
    }
}

/// Follows the focus by hand, because a window on a shared display is seldom the active one.
QQuickItem& FocusedItem(QQuickItem& scope) {
    // A focus scope remembers its focused item even while it isn't active itself, so going down
    // scope by scope ends at the field.
    QQuickItem* inner = scope.isFocusScope() ? scope.scopedFocusItem() : nullptr;
    return inner ? FocusedItem(*inner) : scope;
}

} // namespace

void UseAnyDisplay() {
    // Software rendering on the calling thread costs less than on a thread for each core, unless the caller
    // has processors to spare and says how many threads to draw with.
    if (qEnvironmentVariableIsEmpty("LP_NUM_THREADS")) {
        qputenv("LP_NUM_THREADS", "0");
    }
    // So that a change asks for its frame at the next turn of the event loop.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
}

void Driver::Attach(Application& game) {
    _game = &game;
    game.Window().resize(_windowSize);
    _pacer.emplace(game);
}

void Driver::Wait(const QString& name, Duration patience) {
    // An obstacle is a text that says what is still wrong, and an empty one ends the wait.
    WaitFor([&] { return FindShown(Root(), name).isEmpty() ? name + " is not shown" : ""; }, patience);
}

void Driver::WaitGone(const QString& name, Duration patience) {
    WaitFor([&] { return FindShown(Root(), name).isEmpty() ? "" : name + " is still shown"; }, patience);
}

void Driver::WaitForText(const QString& name, const QString& text, Duration patience) {
    const auto obstacle = [&] {
        const auto items = FindShown(Root(), name);
        const QString shown = items.isEmpty() ? "nothing" : TextOf(*items.first());
        // Any text contains the empty one, so without a text this waits only for the item to show.
        return !items.isEmpty() && shown.contains(text) ? ""
                                                        : Format("{} shows {}, not {}", name, shown, text);
    };
    WaitFor(obstacle, patience);
}

void Driver::WaitUntil(const std::function<bool()>& condition, const QString& what, Duration patience) {
    const Clock& clock = _game->Get<Clock>();
    const Duration start = clock.Now(TimeBase::Real);
    // The condition is tried before the patience is checked, so one that already holds succeeds
    // even with no patience at all.
    while (!condition()) {
        const Duration waited = clock.Now(TimeBase::Real) - start;
        if (waited > patience) {
            throw DriverError("Waited in vain for " + what);
        }
        _pacer->Step(waited);
    }
}

bool Driver::IsShown(const QString& name) {
    _pacer->Refresh();
    return !FindShown(Root(), name).isEmpty();
}

// True if one of several items with this name can be tapped. Nothing is scrolled, so an item out
// of view counts as not tappable although `Tap` might reach it.
bool Driver::CanTap(const QString& name) {
    _pacer->Refresh();
    return std::ranges::any_of(FindShown(Root(), name),
                               [](const QQuickItem* item) { return ObstacleTo(*item).isEmpty(); });
}

QQuickItem& Driver::Item(const QString& name) {
    Wait(name);
    return *FindShown(Root(), name).first();
}

QString Driver::Text(const QString& name) {
    return TextOf(Item(name));
}

QVariant Driver::Property(const QString& name, const char* property) {
    return Item(name).property(property);
}

QStringList Driver::List() {
    _pacer->Refresh();
    QStringList lines;
    for (const QQuickItem* item : NamedItems(Root())) {
        if (IsInView(*item) && !item->objectName().startsWith("layer_")) {
            const bool isContainer = !NamedItems(*item).isEmpty();
            // `TakesPresses` looks at the children too, so a panel around a button would pass for
            // a button itself. A container therefore counts only if it is a mouse area.
            const bool isButton = (!isContainer || item->inherits("QQuickMouseArea")) && TakesPresses(*item);
            // The named items inside a container have lines of their own, and `TextOf` would
            // repeat their texts here.
            const QString text = isContainer ? item->property("text").toString() : TextOf(*item);
            lines.append(item->objectName() + (isButton && ObstacleTo(*item).isEmpty() ? " [tap]" : "") +
                         (text.isEmpty() ? "" : " \"" + text.simplified() + '"'));
        }
    }
    return lines;
}

void Driver::Tap(const QString& name) {
    Press(name);
    Release();
}

void Driver::Move(const QString& move) {
    // Ranks may have several digits: "a10b9" splits into "a10" and "b9".
    const auto squares = QRegularExpression("^([a-j]\\d+)([a-j]\\d+)$").match(move);
    if (!squares.hasMatch()) {
        throw DriverError(move + " is not a move such as e2e4");
    }
    Tap("square_" + squares.captured(1));
    Tap("square_" + squares.captured(2));
}

void Driver::Press(const QString& name) {
    _pointer = CentreOf(WaitForTappable(name));
    _pacer->Deliver([&] { QTest::mousePress(&_game->Window(), Qt::LeftButton, {}, _pointer); });
}

void Driver::MoveTo(const QString& name) {
    // The target only has to be shown, not tappable, since whatever is being dragged may cover it.
    GlideTo(CentreOf(Item(name)));
}

void Driver::Release() {
    // Releases where the pointer was left, even if the pressed item has moved since.
    _pacer->Deliver([&] { QTest::mouseRelease(&_game->Window(), Qt::LeftButton, {}, _pointer); });
}

void Driver::Drag(const QString& from, const QString& to) {
    Press(from);
    MoveTo(to);
    Release();
}

void Driver::Swipe(const QString& name, QPoint distance) {
    Press(name);
    // Turns stage units into window pixels: at a scale of 0.5, a distance of 100 moves the pointer
    // by 50.
    GlideTo(_pointer + distance * StageScale(_game->Window().size()));
    Release();
}

void Driver::ScrollTo(const QString& list, const QString& name) {
    // Becomes null if the list is destroyed during the search, which the loop checks before it
    // scrolls again.
    const QPointer<QQuickItem> outer = &Item(list);
    QQuickItem* flickable = outer;
    for (QQuickItem* inner : outer->findChildren<QQuickItem*>()) {
        // Keeps the first Flickable it meets, beginning with the list itself.
        flickable = flickable->inherits("QQuickFlickable") ? flickable : inner;
    }
    const QPointF page(flickable->width(), flickable->height());
    // Far more than any list's length; `ScrollBy` stops at the start.
    ScrollBy(*flickable, -page * std::numeric_limits<int>::max());
    while (!IsShown(list + '/' + name)) {
        // Half a page at a time, so that neighbouring looks overlap. At the end of the list
        // nothing moves any more, and the search gives up.
        if (!outer || !ScrollBy(*flickable, page / 2)) {
            throw DriverError(list + " has no " + name);
        }
    }
    // A row can exist, and so count as shown, while it still lies outside the visible part.
    ScrollIntoView(Item(list + '/' + name));
}

void Driver::Type(const QString& text) {
    for (const QChar letter : text) {
        // Looked up again for each letter, because the one before, such as enter, may have moved
        // the focus.
        QQuickItem& field = FocusedItem(Root());
        if (!field.flags().testFlag(QQuickItem::ItemAcceptsInputMethod) || !field.isVisible()) {
            throw DriverError("No text field has the focus");
        }
        const int key = letter == '\n'   ? Qt::Key_Return
                        : letter == '\b' ? Qt::Key_Backspace
                                         : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, key, {}, letter);
        _pacer->Deliver([&] { QCoreApplication::sendEvent(&field, &press); });
    }
}

void Driver::Back() {
    _pacer->Refresh();
    _pacer->Deliver([&] { QTest::keyClick(&_game->Window(), Qt::Key_Escape); });
}

void Driver::Shot(const QString& file) {
    Advance(SettleTime);
    if (!_game->Window().grabWindow().save(file)) {
        throw DriverError("Cannot write " + file);
    }
}

void Driver::Open(const QString& kind, const QString& view) {
    if (kind == "scene") {
        _game->Get<SceneManager>().LoadScene(view);
    } else if (kind == "popup") {
        _game->Get<UIManager>().ShowPopup(view);
    } else if (kind == "panel") {
        _game->Get<UIManager>().ShowPanel(view);
    } else if (kind == "dialog") {
        _game->Get<DialogManager>().Attach(view);
    } else {
        throw DriverError("A view opens as a scene, popup, panel or dialog");
    }
    Wait(view);
}

QQuickItem& Driver::Root() const {
    return *_game->Window().contentItem();
}

QQuickItem& Driver::WaitForTappable(const QString& name) {
    QQuickItem* target = nullptr;
    const auto obstacle = [&]() -> QString {
        QStringList reasons;
        // Scrolling one into view may recycle the rows of the others.
        const auto shown = FindShown(Root(), name);
        const std::vector<QPointer<QQuickItem>> candidates(shown.begin(), shown.end());
        for (const QPointer<QQuickItem>& item : candidates) {
            if (item != nullptr) {
                ScrollIntoView(*item);
            }
            // Checked a second time because the scrolling itself may have destroyed the item.
            if (item == nullptr) {
                continue;
            }
            reasons.append(ObstacleTo(*item));
            if (reasons.last().isEmpty()) {
                target = item;
                return {};
            }
        }
        // Gives the reason of the foremost match, which comes first in the list.
        return name + ' ' + reasons.value(0, "is not shown");
    };
    WaitFor(obstacle, DefaultPatience);
    // Not null here: `WaitFor` returns only after a look that found no obstacle, and that look has
    // set it.
    return *target;
}

// The last look is at a freshly laid-out frame, and nothing runs between it and the caller.
void Driver::WaitFor(const std::function<QString()>& obstacle, Duration patience) {
    QString reason;
    const auto isClear = [&] { return (reason = obstacle()).isEmpty(); };
    try {
        // The first look is at the scene as it stands. Only if it is clear does a refresh follow,
        // and the second look decides, since the new frame may have moved or covered the item.
        WaitUntil([&] { return isClear() && (_pacer->Refresh(), isClear()); }, {}, patience);
    } catch (const DriverError&) {
        // `WaitUntil` was given no description, so its message is replaced by the last obstacle
        // seen.
        throw DriverError(reason);
    }
}

void Driver::GlideTo(QPoint target) {
    // A finger stays on the screen: an item that has scrolled out of it is followed as far as its edge.
    const QSize screen = _game->Window().size();
    target = {std::clamp(target.x(), 0, screen.width() - 1), std::clamp(target.y(), 0, screen.height() - 1)};
    const QPoint start = _pointer;
    for (int step = 1; step <= GlideSteps; ++step) {
        // Reckoned from the start and not from the previous point, so rounding doesn't add up and
        // the last step lands on the target. Over 80 pixels each step is 10.
        _pointer = start + (target - start) * step / GlideSteps;
        _pacer->Skip(Clock::FrameInterval);
        _pacer->Deliver([&] { QTest::mouseMove(&_game->Window(), _pointer, Clock::FrameInterval.count()); });
    }
}

} // namespace Chess::Driving
