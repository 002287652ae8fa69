#pragma once

#include "game/board/board_input.h"
#include "game/board/board_overlays.h"
#include "game/board/piece_list.h"
#include "game/board/tile_paint.h"

#include <QtQml/qqmlregistration.h>

#include <deque>
#include <optional>

namespace Chess::Game {

/// The shape of a board.
struct BoardLayout {
    int Size = 8;
    /// Tile 0 is the top left square, and there are no coordinates: a map rather than a chess board.
    bool IsMap = false;
};

/// What a board shows, in every mode; `Board.qml` draws it. It knows no rules: a controller drives it.
///
/// One square is one unit, measured from the top left corner as the player sees it. A tile queues its
/// pieces, so that a capturing piece can land before the captured one is removed.
class BoardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A view model owns it")
    Q_PROPERTY(int Size READ Size NOTIFY layoutChanged)
    Q_PROPERTY(bool IsMap READ IsMap NOTIFY layoutChanged)
    Q_PROPERTY(bool IsTurned READ IsTurned NOTIFY layoutChanged)
    Q_PROPERTY(QVariantList Tiles READ TileDescriptions NOTIFY layoutChanged)
    Q_PROPERTY(QVariantList Paints READ PaintDescriptions NOTIFY paintsChanged)
    Q_PROPERTY(QStringList FieldPictures READ FieldPictures NOTIFY paintsChanged)
    Q_PROPERTY(Chess::Game::BoardOverlays Overlays READ Overlays NOTIFY overlaysChanged)
    Q_PROPERTY(Chess::Game::Skin CurrentSkin READ GetSkin NOTIFY skinChanged)
    Q_PROPERTY(QObject* Pieces READ Pieces CONSTANT)
    Q_PROPERTY(QObject* Input READ Input CONSTANT)

public:
    explicit BoardModel(Clock& clock);

    /// Starts afresh with an empty board of that shape.
    void SetLayout(BoardLayout layout);
    int Size() const { return _layout.Size; }
    bool IsMap() const { return _layout.IsMap; }
    int TileCount() const { return Size() * Size(); }

    /// Puts that colour's side at the bottom. Pieces, marks and coordinates stay upright.
    void SetRotation(PlayerColor seat);
    bool IsTurned() const { return _isTurned; }

    const Skin& GetSkin() const { return _pieces.GetSkin(); }
    void SetSkin(const Skin& skin);

    /// The middle of a tile.
    QPointF GetTilePosition(int tileIndex) const;
    /// `NoTile` off the board.
    int TileAt(QPointF point) const;
    QString TileName(int tileIndex) const;
    bool IsLight(int tileIndex) const;

    bool HasPiece(int tileIndex) const { return PieceAt(tileIndex) != nullptr; }
    /// The piece that has stood on the tile longest, untouched; null for none, and for no such tile.
    ChessPiece* PieceAt(int tileIndex) const;
    /// The same piece raised, so that whatever is done to it (a selection's pulse) is drawn over its
    /// neighbours. It stays raised until it is put down on a tile or dropped.
    ChessPiece* PeekPiece(int tileIndex);
    /// With a delay index the piece pops up after so many beats; without one it is there at once.
    ChessPiece& AddPiece(PlayerColor color, int kind, int tileIndex, std::optional<int> delayIndex = {});
    /// Lifts that piece off its tile, until `SetPiece` puts it down. Throws if there is none.
    ChessPiece& TakePiece(int tileIndex);
    void SetPiece(int tileIndex, ChessPiece& piece);
    /// Removes the older half of the tile's pieces: a lone piece, or the captured one of two.
    void RemovePiece(int tileIndex);
    void RemoveAllPieces();
    /// Lands whatever flies, and whatever that sets flying.
    void FinishFlights();

    /// Lets the tile's piece follow the finger, enlarged.
    void DragPiece(int tileIndex, QPointF fingerPosition);
    /// Puts the tile's piece back at rest.
    void ReturnPiece(int tileIndex);
    void PlayCaptureEffect(int tileIndex);

    const std::vector<TilePaint>& Paints() const { return _paints; }
    /// One paint for each tile. While the paints are held, the tiles keep theirs until they are let go.
    void SetPaints(std::vector<TilePaint> paints);
    void HoldPaints(bool isHeld);
    /// What lies on the fields of a map, under the paints.
    const QStringList& FieldPictures() const { return _fieldPictures; }
    /// One picture for each tile, or an empty name; given all at once, so that the board is drawn anew once.
    void SetFieldPictures(QStringList pictures);

    const BoardOverlays& Overlays() const { return _overlays; }
    void SetFirstArrow(BoardArrow arrow) { SetOverlay(_overlays.FirstArrow, arrow); }
    void SetSecondArrow(BoardArrow arrow) { SetOverlay(_overlays.SecondArrow, arrow); }
    void SetDragTile(int tileIndex) { SetOverlay(_overlays.DragTile, tileIndex); }
    void SetMovesBoardIndicators(int bestMoveTileIndex, int playerMoveTileIndex, const QString& bestMoveIcon,
                                 const QString& playerMoveIcon);
    void SetBestMoveBoardIndicator(int bestMoveTileIndex, const QString& bestMoveIcon);
    void HideMovesBoardIndicators();

    PieceList* Pieces() { return &_pieces; }
    BoardInput* Input() { return &_input; }

signals:
    void layoutChanged();
    void paintsChanged();
    void overlaysChanged();
    void skinChanged();
    void captureShown(QPointF place, Chess::Game::CaptureAnimation animation);

private:
    template <class T>
    void SetOverlay(T& overlay, const T& value) {
        if (overlay != value) {
            overlay = value;
            emit overlaysChanged();
        }
    }

    // QML reads a list property anew at each index that it looks up, so they are described once for each
    // change rather than at every read.
    const QVariantList& TileDescriptions() const { return _tileDescriptions; }
    const QVariantList& PaintDescriptions() const { return _paintDescriptions; }
    void DescribeTiles();
    void DescribePaints();

    BoardLayout _layout;
    bool _isTurned = false;
    PieceList _pieces;
    BoardInput _input;
    std::vector<std::deque<ChessPiece*>> _tiles;
    std::vector<TilePaint> _paints;
    std::optional<std::vector<TilePaint>> _heldPaints;
    bool _arePaintsHeld = false;
    QVariantList _tileDescriptions;
    QVariantList _paintDescriptions;
    QStringList _fieldPictures;
    BoardOverlays _overlays;
};

} // namespace Chess::Game
