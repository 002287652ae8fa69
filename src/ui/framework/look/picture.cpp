#include "ui/framework/look/picture.h"

#include "ui/framework/look/stage_scale.h"

#include <QCache>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QXmlStreamReader>

namespace Chess {
namespace {

constexpr qsizetype CacheBytes = 64 << 20;
constexpr QSize LargestImage(4096, 4096);

QString PathOf(const QString& source) {
    return source.startsWith("qrc:") ? ":" + QUrl(source).path() : ":/art/" + source + ".svg";
}

/// A length of the root element that is a plain number of units, or none.
std::optional<int> PlainLength(const QXmlStreamAttributes& attributes, const QString& name) {
    QStringView value = attributes.value(name);
    if (value.endsWith(u"px")) {
        value.chop(2);
    }
    bool isNumber = false;
    const double length = value.toDouble(&isNumber);
    return isNumber && length > 0 ? std::optional(static_cast<int>(length)) : std::nullopt;
}

/// The size that a drawing gives on its root element, read without parsing the rest of it as Qt's reader
/// would. None unless both lengths are plain numbers.
std::optional<QSize> DeclaredSize(const QString& path) {
    QFile file(path);
    if (!path.endsWith(".svg") || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QXmlStreamReader reader(&file);
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
    }
    if (reader.name() != u"svg") {
        return std::nullopt;
    }
    const auto width = PlainLength(reader.attributes(), "width");
    const auto height = PlainLength(reader.attributes(), "height");
    return width && height ? std::optional(QSize(*width, *height)) : std::nullopt;
}

QSize NaturalSize(const QString& source) {
    static QHash<QString, QSize> sizes;
    if (!sizes.contains(source)) {
        const QString path = PathOf(source);
        const std::optional<QSize> declared = DeclaredSize(path);
        sizes.insert(source, declared ? *declared : QImageReader(path).size());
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

QString KeyOf(const QString& source, QSize size, QColor tint) {
    return QString("%1x%2 %3 ").arg(size.width()).arg(size.height()).arg(tint.rgba()) + source;
}

QImage CachedImage(const QString& key, const QString& source, QSize size, QColor tint) {
    static QCache<QString, QImage> cache(CacheBytes);
    if (const QImage* cached = cache.object(key)) {
        return *cached;
    }
    const QImage image = Rasterize(source, size, tint);
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

/// The textures that a window's pictures show, by key. Every picture of one image at one size shares one,
/// which lives while some node shows it.
class WindowTextures : public QObject {
public:
    explicit WindowTextures(QQuickWindow& window) : QObject(&window) {}

    static WindowTextures& Of(QQuickWindow& window) {
        for (QObject* child : window.children()) {
            if (auto* textures = dynamic_cast<WindowTextures*>(child)) {
                return *textures;
            }
        }
        return *new WindowTextures(window);
    }

    std::shared_ptr<QSGTexture> Get(const QString& key, const std::function<QImage()>& image) {
        if (auto texture = _textures.value(key).lock()) {
            return texture;
        }
        _textures.removeIf([](const auto& entry) { return entry.value().expired(); });
        const QImage made = image();
        if (made.isNull()) {
            return nullptr;
        }
        std::shared_ptr<QSGTexture> texture(static_cast<QQuickWindow*>(parent())->createTextureFromImage(
            made, QQuickWindow::TextureCanUseAtlas));
        _textures.insert(key, texture);
        return texture;
    }

    int Count() const {
        return static_cast<int>(
            std::ranges::count_if(_textures, [](const auto& texture) { return !texture.expired(); }));
    }

private:
    QHash<QString, std::weak_ptr<QSGTexture>> _textures;
};

/// Holds its image node's texture, shared with the other pictures of that image, for as long as it lives.
class PictureNode : public QSGNode {
public:
    explicit PictureNode(QSGImageNode* image) : _image(image) { appendChildNode(image); }
    PictureNode(const PictureNode&) = delete;
    PictureNode& operator=(const PictureNode&) = delete;
    /// The image node goes before the texture that it draws.
    ~PictureNode() override { delete _image; }

    QSGImageNode& Image() const { return *_image; }
    const QString& Key() const { return _key; }

    void Show(const QString& key, std::shared_ptr<QSGTexture> texture) {
        _image->setTexture(texture.get());
        _key = key;
        _texture = std::move(texture);
    }

private:
    QSGImageNode* _image;
    QString _key;
    std::shared_ptr<QSGTexture> _texture;
};

} // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Picture::lookChanged, this, &Picture::update);
}

int Picture::TexturesShownIn(QQuickWindow& window) {
    return WindowTextures::Of(window).Count();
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
    const QString key = KeyOf(_source, pixels, _tint);
    auto* node = static_cast<PictureNode*>(oldNode);
    if (!isVisible() || _naturalSize.isEmpty() || pixels.isEmpty()) {
        delete node;
        return nullptr;
    }
    if (!node || node->Key() != key) {
        auto texture =
            WindowTextures::Of(*window()).Get(key, [&] { return CachedImage(key, _source, pixels, _tint); });
        if (!texture) {
            delete node;
            return nullptr;
        }
        if (!node) {
            node = new PictureNode(window()->createImageNode());
            node->Image().setFiltering(QSGTexture::Linear);
        }
        node->Show(key, std::move(texture));
    }
    const QRectF shown = painted.intersected(boundingRect());
    const auto toPixels =
        QTransform::fromScale(pixels.width() / painted.width(), pixels.height() / painted.height());
    node->Image().setRect(shown);
    node->Image().setSourceRect(toPixels.mapRect(shown.translated(-painted.topLeft())));
    return node;
}

void Picture::geometryChange(const QRectF& geometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(geometry, oldGeometry);
    if (geometry.size() != oldGeometry.size()) {
        update();
    }
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    // A hidden picture lets go of its texture, and takes it again when shown.
    if (change == ItemVisibleHasChanged) {
        update();
    }
    if (change == ItemSceneChange && data.window) {
        // Made here, on the window's thread: a threaded render loop only looks it up while this one waits.
        WindowTextures::Of(*data.window);
        connect(data.window, &QWindow::widthChanged, this, &Picture::update, Qt::UniqueConnection);
        connect(data.window, &QWindow::heightChanged, this, &Picture::update, Qt::UniqueConnection);
    }
    QQuickItem::itemChange(change, data);
}

} // namespace Chess
