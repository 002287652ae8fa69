#include "ui/kit/text/contour_ring.h"

#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>

#include <numbers>

namespace Chess {
namespace {

/// What a copy takes from its text as it is. The font follows too, at the size the text was fitted to.
constexpr std::array FollowedProperties{
    "text", "width", "height", "horizontalAlignment", "verticalAlignment", "wrapMode", "lineHeight"};

/// One for each engine, which owns it.
QQmlComponent* CopyComponent(QQmlEngine& engine) {
    static QHash<QQmlEngine*, QPointer<QQmlComponent>> components;
    QPointer<QQmlComponent>& component = components[&engine];
    if (!component) {
        component = new QQmlComponent(&engine, &engine);
        component->setData("import QtQuick\nText { Accessible.ignored: true; textFormat: Text.PlainText }\n",
                           QUrl("qrc:/qt/qml/Chess/Ui/Kit/ContourCopy.qml"));
    }
    if (!component->isReady()) {
        qWarning().noquote() << component->errorString();
        return nullptr;
    }
    return component;
}

} // namespace

ContourRing::ContourRing(QQuickItem* parent) : QQuickItem(parent) {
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
    const QMetaMethod follow = metaObject()->method(metaObject()->indexOfSlot("Follow()"));
    for (const char* name : FollowedProperties) {
        connect(_source, type.property(type.indexOfProperty(name)).notifySignal(), this, follow);
    }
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

void ContourRing::Follow() {
    if (_copies.empty()) {
        // Until there is a text, the copies would draw nothing.
        if (!_source->property("text").toString().isEmpty()) {
            MakeCopies();
        }
        return;
    }
    const std::vector<QVariant> look = Look();
    for (QQuickItem* copy : _copies) {
        Apply(*copy, look);
    }
}

std::vector<QVariant> ContourRing::Look() const {
    std::vector<QVariant> look;
    for (const char* name : FollowedProperties) {
        look.push_back(_source->property(name));
    }
    auto font = _source->property("font").value<QFont>();
    const int fittedSize = _source->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
    font.setPixelSize(std::max(1, fittedSize));
    look.emplace_back(font);
    return look;
}

void ContourRing::Apply(QQuickItem& copy, const std::vector<QVariant>& look) const {
    for (std::size_t i = 0; i < FollowedProperties.size(); ++i) {
        copy.setProperty(FollowedProperties[i], look[i]);
    }
    copy.setProperty("font", look.back());
}

// Each copy is given its look before it is completed, so that it lays its text out only once.
void ContourRing::MakeCopies() {
    QQmlEngine* engine = qmlEngine(this);
    QQmlComponent* component = engine ? CopyComponent(*engine) : nullptr;
    if (!component) {
        return;
    }
    const std::vector<QVariant> look = Look();
    for (int i = 0; i < CopyCount; ++i) {
        auto* copy = qobject_cast<QQuickItem*>(component->beginCreate(qmlContext(this)));
        copy->setParent(this);
        copy->setParentItem(this);
        copy->setProperty("color", _color);
        Apply(*copy, look);
        component->completeCreate();
        _copies.push_back(copy);
    }
    Place();
}

void ContourRing::Place() {
    for (std::size_t i = 0; i < _copies.size(); ++i) {
        const qreal angle = 2 * std::numbers::pi * static_cast<qreal>(i) / CopyCount;
        _copies[i]->setPosition({_thickness * std::sin(angle), _thickness * (0.35 + 1.3 * std::cos(angle))});
    }
}

} // namespace Chess
