#include "ui/framework/look/picture.h"

#include "ui/framework/look/stage_scale.h"

#include <QCache>
#include <QImageReader>
#include <QPainter>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QSGImageNode>

namespace Chess {
namespace {

constexpr qsizetype CacheBytes = 64 << 20;
constexpr QSize LargestImage(4096, 4096);

QString PathOf(const QString& source) {
    return source.startsWith("qrc:") ? ":" + QUrl(source).path() : ":/art/" + source + ".svg";
}

QSize NaturalSize(const QString& source) {
    static QHash<QString, QSize> sizes;
    if (!sizes.contains(source)) {
        sizes.insert(source, QImageReader(PathOf(source)).size());
    }
    return sizes.value(source);
}

QImage Rasterize(const QString& source, QSize size, QColor tint) {
    QImageReader reader(PathOf(source));
    reader.setScaledSize(size);
    QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (tint.alpha() > 0 && !image.isNull()) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(image.rect(), tint);
    }
    return image;
}

QImage CachedImage(const QString& source, QSize size, QColor tint) {
    static QCache<QString, QImage> cache(CacheBytes);
    const QString key = QString("%1x%2 %3 ").arg(size.width()).arg(size.height()).arg(tint.rgba()) + source;
    if (const QImage* cached = cache.object(key)) {
        return *cached;
    }
    const QImage image = Rasterize(source, size, tint);
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Picture::lookChanged, this, &Picture::update);
}

void Picture::SetSource(const QString& source) {
    if (source == _source) {
        return;
    }
    _source = source;
    _naturalSize = source.isEmpty() ? QSize(0, 0) : NaturalSize(source);
    if (!_naturalSize.isValid()) {
        qmlWarning(this) << "No such picture: " << source;
        _naturalSize = {0, 0};
    }
    setImplicitSize(_naturalSize.width(), _naturalSize.height());
    update();
    emit sourceChanged();
}

QRectF Picture::PaintedRect() const {
    const auto aspect = _fillMode == Fit    ? Qt::KeepAspectRatio
                        : _fillMode == Crop ? Qt::KeepAspectRatioByExpanding
                                            : Qt::IgnoreAspectRatio;
    QRectF painted({}, QSizeF(_naturalSize).scaled(size(), aspect));
    painted.moveCenter(boundingRect().center());
    return painted;
}

QSGNode* Picture::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    const QRectF painted = PaintedRect();
    const qreal pixelsPerUnit = StageScale(window()->size()) * window()->effectiveDevicePixelRatio();
    const QSize pixels = (painted.size() * pixelsPerUnit).toSize().boundedTo(LargestImage);
    const QImage image =
        _naturalSize.isEmpty() || pixels.isEmpty() ? QImage() : CachedImage(_source, pixels, _tint);
    if (image.isNull()) {
        delete oldNode;
        return nullptr;
    }

    auto* node = oldNode ? static_cast<QSGImageNode*>(oldNode) : window()->createImageNode();
    if (std::exchange(_shownImage, image.cacheKey()) != image.cacheKey() || !oldNode) {
        node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    const QRectF shown = painted.intersected(boundingRect());
    const auto toPixels =
        QTransform::fromScale(pixels.width() / painted.width(), pixels.height() / painted.height());
    node->setRect(shown);
    node->setSourceRect(toPixels.mapRect(shown.translated(-painted.topLeft())));
    return node;
}

void Picture::geometryChange(const QRectF& geometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(geometry, oldGeometry);
    if (geometry.size() != oldGeometry.size()) {
        update();
    }
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemSceneChange && data.window) {
        connect(data.window, &QWindow::widthChanged, this, &Picture::update, Qt::UniqueConnection);
        connect(data.window, &QWindow::heightChanged, this, &Picture::update, Qt::UniqueConnection);
    }
    QQuickItem::itemChange(change, data);
}

} // namespace Chess
