#include "ui/framework/look/picture.h"

#include "ui/framework/look/stage_scale.h"

#include <QCache>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>
#include <QXmlStreamReader>

#include <future>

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

/// What is laid over a picture, and the light that it is seen in.
struct Colours {
    QColor Tint;
    QColor Shade;
};

QImage Rasterize(const QString& source, QSize size, Colours colours) {
    QImageReader reader(PathOf(source));
    reader.setScaledSize(size);
    QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (colours.Tint.alpha() > 0 && !image.isNull()) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(image.rect(), colours.Tint);
    }
    if (colours.Shade.rgb() != QColor(Qt::white).rgb()) {
        const QRgb shade = colours.Shade.rgb();
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                line[x] = qRgba(qRed(line[x]) * qRed(shade) / 255, qGreen(line[x]) * qGreen(shade) / 255,
                                qBlue(line[x]) * qBlue(shade) / 255, qAlpha(line[x]));
            }
        }
    }
    return image;
}

QString KeyOf(const QString& source, QSize size, Colours colours) {
    return QString("%1x%2 %3 %4 ")
               .arg(size.width())
               .arg(size.height())
               .arg(colours.Tint.rgba())
               .arg(colours.Shade.rgb()) +
           source;
}

/// One image being rasterized. Whichever thread takes it first makes it, so a frame that needs an image that
/// no pool thread has begun makes it at once instead of waiting for one. It owns all that it reads, so it may
/// outlive the picture that asked for it.
class Rasterizing {
public:
    Rasterizing(QString source, QSize size, Colours colours)
        : _source(std::move(source)), _size(size), _colours(std::move(colours)) {}

    void MakeUnlessTaken() {
        if (_isTaken.exchange(true)) {
            return;
        }
        try {
            _made.set_value(Rasterize(_source, _size, _colours));
        } catch (...) {
            _made.set_exception(std::current_exception());
        }
    }

    bool IsDone() const { return _image.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    QImage Take() {
        MakeUnlessTaken();
        return _image.get();
    }

private:
    const QString _source;
    const QSize _size;
    const Colours _colours;
    std::atomic<bool> _isTaken = false;
    std::promise<QImage> _made;
    std::shared_future<QImage> _image = _made.get_future().share();
};

/// The images lately rasterized, by key, and those that the pool is rasterizing. Used only as frames polish
/// and sync their items, which never happens at once: each pool job has its own reader and renderer, and
/// hands its image over through its own `Rasterizing`.
class Images {
public:
    static Images& Shared() {
        static Images images;
        return images;
    }

    /// Begins to rasterize the image on the pool, unless it is made or on its way.
    void Prepare(const QString& key, const QString& source, QSize size, const Colours& colours) {
        if (_cache.contains(key) || _rasterizing.contains(key)) {
            return;
        }
        KeepDone();
        auto job = std::make_shared<Rasterizing>(source, size, colours);
        _rasterizing.insert(key, job);
        // The largest first, since the frame waits for the one that ends last.
        QThreadPool::globalInstance()->start([job] { job->MakeUnlessTaken(); }, size.width() * size.height());
    }

    /// The image, waiting for the pool if it is making it.
    QImage Get(const QString& key, const QString& source, QSize size, const Colours& colours) {
        if (const QImage* cached = _cache.object(key)) {
            return *cached;
        }
        const auto job = _rasterizing.take(key);
        const QImage image = job ? job->Take() : Rasterize(source, size, colours);
        Keep(key, image);
        return image;
    }

private:
    void Keep(const QString& key, const QImage& image) {
        _cache.insert(key, new QImage(image), image.sizeInBytes());
    }

    /// What the pool made for pictures that have gone or changed meanwhile is kept like any other image.
    void KeepDone() {
        for (auto job = _rasterizing.begin(); job != _rasterizing.end();) {
            if (job.value()->IsDone()) {
                Keep(job.key(), job.value()->Take());
                job = _rasterizing.erase(job);
            } else {
                ++job;
            }
        }
    }

    QCache<QString, QImage> _cache{CacheBytes};
    QHash<QString, std::shared_ptr<Rasterizing>> _rasterizing;
};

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
    connect(this, &Picture::lookChanged, this, &Picture::Refresh);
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
    Refresh();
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

QSize Picture::PixelsOf(const QRectF& painted) const {
    const qreal pixelsPerUnit = StageScale(window()->size()) * window()->effectiveDevicePixelRatio();
    return (painted.size() * pixelsPerUnit).toSize().boundedTo(LargestImage);
}

bool Picture::IsShown(QSize pixels) const {
    return isVisible() && !_naturalSize.isEmpty() && !pixels.isEmpty();
}

void Picture::Refresh() {
    update();
    polish();
}

// Each frame polishes its items before it draws any, so the pictures that it will draw are made on the pool
// side by side, while the frame goes on.
void Picture::updatePolish() {
    if (const QSize pixels = PixelsOf(PaintedRect()); IsShown(pixels)) {
        const Colours colours{_tint, _shade};
        Images::Shared().Prepare(KeyOf(_source, pixels, colours), _source, pixels, colours);
    }
}

QSGNode* Picture::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    const QRectF painted = PaintedRect();
    const QSize pixels = PixelsOf(painted);
    const Colours colours{_tint, _shade};
    const QString key = KeyOf(_source, pixels, colours);
    auto* node = static_cast<PictureNode*>(oldNode);
    if (!IsShown(pixels)) {
        delete node;
        return nullptr;
    }
    if (!node || node->Key() != key) {
        auto texture = WindowTextures::Of(*window()).Get(
            key, [&] { return Images::Shared().Get(key, _source, pixels, colours); });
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
        Refresh();
    }
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    // A hidden picture lets go of its texture, and takes it again when shown.
    if (change == ItemVisibleHasChanged) {
        Refresh();
    }
    if (change == ItemSceneChange && data.window) {
        // Made here, on the window's thread: a threaded render loop only looks it up while this one waits.
        WindowTextures::Of(*data.window);
        connect(data.window, &QWindow::widthChanged, this, &Picture::Refresh, Qt::UniqueConnection);
        connect(data.window, &QWindow::heightChanged, this, &Picture::Refresh, Qt::UniqueConnection);
    }
    QQuickItem::itemChange(change, data);
}

} // namespace Chess
