/*
 * Outlines a QML text with coloured copies of it, set in a ring behind it. Once complete, the ring
 * connects the text's change signals to `Follow`, which updates existing copies, makes them at
 * once if the ring is shown, or else queues it in `WaitingRings` to be served between frames.
 * `itemChange` overtakes that queue when a waiting ring comes into view. Both paths end in
 * `MakeCopies`, which does nothing when copies exist, so they may meet in either order.
 */
#include "ui/kit/text/contour_ring.h"

#include <QDeadlineTimer>
#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>

#include <deque>
#include <numbers>

namespace Chess {
namespace {

using namespace std::chrono_literals;

/// What a copy takes from its text as it is. The font follows too, at the size the text was fitted to.
constexpr std::array FollowedProperties{
    "text", "width", "height", "horizontalAlignment", "verticalAlignment", "wrapMode", "lineHeight"};

/// How long the rings of hidden texts may hold up the thread at each turn of the event loop.
constexpr std::chrono::milliseconds WorkBetweenFrames = 2ms;

/// The rings of hidden texts, made between frames. One for each engine, which owns it.
class WaitingRings : public QObject {
public:
    static WaitingRings& Of(QQmlEngine& engine) {
        // The engine owns its entry's object and deletes it, which nulls the `QPointer`. A later
        // engine at the same address therefore gets a new object, not a dangling one.
        static QHash<QQmlEngine*, QPointer<WaitingRings>> all;
        QPointer<WaitingRings>& rings = all[&engine];
        if (!rings) {
            rings = new WaitingRings(engine);
        }
        return *rings;
    }

    void Add(ContourRing& ring) {
        _rings.emplace_back(&ring);
        // Starting a running timer only restarts it, so rings added in the same turn share one
        // call of `Work`.
        _turn.start();
    }

    QQmlComponent* Copy() {
        if (!_copy.isReady()) {
            qWarning().noquote() << _copy.errorString();
            return nullptr;
        }
        return &_copy;
    }

private:
    explicit WaitingRings(QQmlEngine& engine)
        : QObject(&engine), _copy(&engine, QUrl("qrc:/qt/qml/Chess/Ui/Kit/ContourCopy.qml")) {
        _turn.setSingleShot(true);
        _turn.setInterval(0);
        connect(&_turn, &QTimer::timeout, this, [this] { Work(); });
    }

    void Work() {
        const QDeadlineTimer turnEnds(WorkBetweenFrames);
        // The deadline is checked between rings, so one that has begun is always finished, even
        // past the 2 ms. The rest wait for the next turn of the event loop.
        while (!_rings.empty() && !turnEnds.hasExpired()) {
            const QPointer<ContourRing> ring = _rings.front();
            _rings.pop_front();
            // Null if the ring was deleted while it waited.
            if (ring) {
                ring->MakeCopies();
            }
        }
        if (!_rings.empty()) {
            _turn.start();
        }
    }

    QQmlComponent _copy;
    std::deque<QPointer<ContourRing>> _rings;
    QTimer _turn;
};

} // namespace

ContourRing::ContourRing(QQuickItem* parent) : QQuickItem(parent) {
    // A negative z draws a child beneath its parent's own content, here the text.
    setZ(-1);
}

void ContourRing::componentComplete() {
    QQuickItem::componentComplete();
    _source = parentItem();
    if (!_source || !_source->inherits("QQuickText")) {
        qWarning("A ContourRing belongs in a Text");
        return;
    }
    const QMetaObject& type = *_source->metaObject();
    // The notify signals are looked up by name at run time, so they are connected through
    // `QMetaMethod`, which needs `Follow` to remain a slot without arguments.
    const QMetaMethod follow = metaObject()->method(metaObject()->indexOfSlot("Follow()"));
    for (const char* name : FollowedProperties) {
        connect(_source, type.property(type.indexOfProperty(name)).notifySignal(), this, follow);
    }
    // Fitting the text to its box can change `fontInfo` while `font` stays the same, so both are
    // watched.
    for (const char* name : {"font", "fontInfo"}) {
        connect(_source, type.property(type.indexOfProperty(name)).notifySignal(), this, follow);
    }
    Follow();
}

void ContourRing::SetColor(const QColor& color) {
    if (color == _color) {
        return;
    }
    _color = color;
    for (QQuickItem* copy : _copies) {
        copy->setProperty("color", _color);
    }
    emit colorChanged();
}

void ContourRing::SetThickness(qreal thickness) {
    if (thickness == _thickness) {
        return;
    }
    _thickness = thickness;
    Place();
    emit thicknessChanged();
}

// One that is taken apart leaves its window first, and is not shown.
bool ContourRing::IsShown() const {
    return isVisible() && window();
}

void ContourRing::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // The entry in the queue stays behind; when its turn comes, it finds the copies already made.
    if (_isWaiting && (change == ItemSceneChange || change == ItemVisibleHasChanged) && IsShown()) {
        MakeCopies();
    }
}

void ContourRing::Follow() {
    if (!_copies.empty()) {
        const std::vector<QVariant> look = Look();
        for (QQuickItem* copy : _copies) {
            Apply(*copy, look);
        }
    } else if (HasText() && IsShown()) {
        MakeCopies();
    } else if (QQmlEngine* engine = qmlEngine(this);
               HasText() && engine && !std::exchange(_isWaiting, true)) {
        WaitingRings::Of(*engine).Add(*this);
    }
}

// Until there is a text, the copies would draw nothing.
bool ContourRing::HasText() const {
    return !_source->property("text").toString().isEmpty();
}

// Each copy is given its look before it is completed, so that it lays its text out only once.
void ContourRing::MakeCopies() {
    // Cleared even when the component fails to load, so that the next change of the text can try
    // again.
    _isWaiting = false;
    QQmlEngine* engine = qmlEngine(this);
    QQmlComponent* component = engine ? WaitingRings::Of(*engine).Copy() : nullptr;
    if (!_copies.empty() || !component) {
        return;
    }
    const std::vector<QVariant> look = Look();
    for (int i = 0; i < CopyCount; ++i) {
        auto* copy = qobject_cast<QQuickItem*>(component->beginCreate(engine->rootContext()));
        // The parent object owns the copy and deletes it with the ring; the parent item is what
        // puts it in the scene.
        copy->setParent(this);
        copy->setParentItem(this);
        copy->setProperty("color", _color);
        Apply(*copy, look);
        component->completeCreate();
        _copies.push_back(copy);
    }
    Place();
}

std::vector<QVariant> ContourRing::Look() const {
    std::vector<QVariant> look;
    for (const char* name : FollowedProperties) {
        look.push_back(_source->property(name));
    }
    auto font = _source->property("font").value<QFont>();
    // The copies get the fitted size as a fixed one. `QFont` rejects a pixel size of 0, hence the
    // minimum of 1.
    const int fittedSize = _source->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
    font.setPixelSize(std::max(1, fittedSize));
    // The font must come last: `Apply` takes it from the back, and matches the other values to
    // `FollowedProperties` by index.
    look.emplace_back(font);
    return look;
}

void ContourRing::Apply(QQuickItem& copy, const std::vector<QVariant>& look) const {
    for (std::size_t i = 0; i < FollowedProperties.size(); ++i) {
        copy.setProperty(FollowedProperties[i], look[i]);
    }
    copy.setProperty("font", look.back());
}

void ContourRing::Place() {
    for (std::size_t i = 0; i < _copies.size(); ++i) {
        // The copies stand at equal angles on an ellipse that is taller than wide and shifted
        // down. With a thickness of 2 the first one, at angle 0, lies 2 * (0.35 + 1.3) = 3.3 below
        // the text, while the highest possible point is only 1.9 above it.
        const qreal angle = 2 * std::numbers::pi * static_cast<qreal>(i) / CopyCount;
        _copies[i]->setPosition({_thickness * std::sin(angle), _thickness * (0.35 + 1.3 * std::cos(angle))});
    }
}

} // namespace Chess
