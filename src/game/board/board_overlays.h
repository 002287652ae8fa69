#pragma once

#include "game/board/squares.h"

#include <QObject>
#include <QPointF>

namespace Chess::Game {

enum class ArrowColor { Red, Green, Orange, Yellow };

/// An arrow from the middle of one square to another's.
struct BoardArrow {
    Q_GADGET
    Q_PROPERTY(int From MEMBER From)
    Q_PROPERTY(int To MEMBER To)
    Q_PROPERTY(QString Picture READ Picture)

public:
    int From = NoTile;
    int To = NoTile;
    ArrowColor Color = ArrowColor::Yellow;

    /// Empty for an arrow that isn't shown.
    QString Picture() const;
    bool operator==(const BoardArrow&) const = default;
};

/// An icon of the analysis at the edge of a square.
struct BoardIndicator {
    Q_GADGET
    Q_PROPERTY(int Tile MEMBER Tile)
    Q_PROPERTY(QString Icon MEMBER Icon)
    Q_PROPERTY(QPointF Offset MEMBER Offset)

public:
    static constexpr QPointF UsualOffset{0.4, -0.25};
    /// For the second icon on one square.
    static constexpr QPointF AlternativeOffset{0.4, 0.25};

    int Tile = NoTile;
    QString Icon;
    /// From the square's middle, in squares, the same from either seat.
    QPointF Offset = UsualOffset;

    bool operator==(const BoardIndicator&) const = default;
};

/// Everything drawn on a board besides its pieces and paints.
struct BoardOverlays {
    Q_GADGET
    Q_PROPERTY(Chess::Game::BoardArrow FirstArrow MEMBER FirstArrow)
    Q_PROPERTY(Chess::Game::BoardArrow SecondArrow MEMBER SecondArrow)
    Q_PROPERTY(Chess::Game::BoardIndicator BestMoveIndicator MEMBER BestMoveIndicator)
    Q_PROPERTY(Chess::Game::BoardIndicator PlayerMoveIndicator MEMBER PlayerMoveIndicator)
    Q_PROPERTY(int DragTile MEMBER DragTile)

public:
    BoardArrow FirstArrow;
    BoardArrow SecondArrow;
    BoardIndicator BestMoveIndicator;
    BoardIndicator PlayerMoveIndicator;
    /// Where a dragged piece would land.
    int DragTile = NoTile;

    bool operator==(const BoardOverlays&) const = default;
};

namespace GameAnalysisIconProvider {

QString BestMoveIcon();
/// Blunder, missed mate or mate danger, by how the engine's comment begins.
QString ProvideErrorIcon(const QString& errorType);

} // namespace GameAnalysisIconProvider
} // namespace Chess::Game
