#pragma once

#include <QQuickItem>

namespace Chess {

/// The thick contour of its parent `Text`: a ring of copies of it in another colour, lowered to cast a
/// shadow, that follow the parent's text, size, fitted font and layout.
///
///     Text { ContourRing { color: "black"; thickness: 5 } }
///
/// The copies are made and kept in step here rather than by bindings, each of which would cost as much
/// as the text itself. They are made once there is a text to draw: at once if it is shown, and otherwise
/// a few rings at a time between frames, or as soon as it is shown.
class ContourRing : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER _color WRITE SetColor NOTIFY colorChanged)
    /// How far the copies stand from the text, in its units.
    Q_PROPERTY(qreal thickness MEMBER _thickness WRITE SetThickness NOTIFY thicknessChanged)

public:
    static constexpr int CopyCount = 10;

    explicit ContourRing(QQuickItem* parent = nullptr);

    /// Unless it has them already.
    void MakeCopies();

signals:
    void colorChanged();
    void thicknessChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private slots:
    void Follow();

private:
    void SetColor(const QColor& color);
    void SetThickness(qreal thickness);
    bool HasText() const;
    bool IsShown() const;
    /// The parent's properties, as the copies take them.
    std::vector<QVariant> Look() const;
    void Apply(QQuickItem& copy, const std::vector<QVariant>& look) const;
    void Place();

    QColor _color;
    qreal _thickness = 0;
    QPointer<QQuickItem> _source;
    std::vector<QQuickItem*> _copies;
    bool _isWaiting = false;
};

} // namespace Chess
