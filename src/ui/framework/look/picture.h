#pragma once

#include <QColor>
#include <QQuickItem>

namespace Chess {

/// Draws a packed picture, rasterized at the size it has on the screen, on the thread pool while the frame
/// that shows it is being made, and never later than that frame. The pictures of one window that show one
/// image at one size share its texture, and a hidden one holds none; images lately shown are kept a while for
/// the next screen.
///
///     Picture { source: "icons/gold"; width: 96; height: 96 }
///
/// Animate its `scale` rather than its size, which would rasterize it anew for each frame.
class Picture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// A name under resources/art, without ".svg", or the "qrc:" URL of any image. Empty draws nothing.
    Q_PROPERTY(QString source MEMBER _source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(FillMode fillMode MEMBER _fillMode NOTIFY lookChanged)
    /// Laid over the picture's own shape, as strongly as its alpha says.
    Q_PROPERTY(QColor tint MEMBER _tint NOTIFY lookChanged)
    /// The light that it is seen in: each colour of the picture is multiplied by this one. White leaves it as
    /// it is. To dim a picture gradually, fade a shaded copy in over it.
    Q_PROPERTY(QColor shade MEMBER _shade NOTIFY lookChanged)

public:
    enum FillMode { Fit, Crop, Stretch };
    Q_ENUM(FillMode)

    explicit Picture(QQuickItem* parent = nullptr);

    /// The textures that the window's pictures hold: one for each image, size and tint shown.
    static int TexturesShownIn(QQuickWindow& window);

signals:
    void sourceChanged();
    void lookChanged();

private:
    void SetSource(const QString& source);
    QRectF PaintedRect() const;
    QSize PixelsOf(const QRectF& painted) const;
    bool IsShown(QSize pixels) const;
    /// Draws it anew in the next frame.
    void Refresh();
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& geometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    QString _source;
    FillMode _fillMode = Fit;
    QColor _tint = Qt::transparent;
    QColor _shade = Qt::white;
    QSize _naturalSize;
};

} // namespace Chess
