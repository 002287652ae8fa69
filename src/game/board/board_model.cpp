/*
 * Keeps the pieces, paints and overlays of a square board, and converts between tile indices and
 * points as the player sees them. The queues in _tiles say where pieces stand, while _pieces
 * creates and destroys them. The lists that QML reads are copies, rebuilt before the signal that
 * announces a change.
 */
#include "game/board/board_model.h"

namespace Chess::Game {

BoardModel::BoardModel(Clock& clock) : _pieces(clock), _input(*this, clock) {
    SetLayout({});
}

void BoardModel::SetLayout(BoardLayout layout) {
    FinishFlights();
    // One pass leaves the newer half of a crowded tile: five pieces become two, then one, then
    // none. This has to come before _layout changes, since TakePiece finds nothing beyond the
    // current TileCount and throws.
    while (std::ranges::any_of(_tiles, [](const auto& queue) { return !queue.empty(); })) {
        RemoveAllPieces();
    }
    _layout = layout;
    _tiles.assign(TileCount(), {});
    _paints.assign(TileCount(), {});
    _fieldPictures = QStringList(TileCount());
    DescribeTiles();
    DescribePaints();
    SetOverlay(_overlays, {});
    emit layoutChanged();
    emit paintsChanged();
}

void BoardModel::SetRotation(PlayerColor seat) {
    const bool isTurned = seat == PlayerColor::Black;
    if (std::exchange(_isTurned, isTurned) == isTurned) {
        return;
    }
    for (int tile = 0; tile < TileCount(); ++tile) {
        for (ChessPiece* piece : _tiles[tile]) {
            piece->SetPosition(GetTilePosition(tile));
        }
    }
    DescribeTiles();
    emit layoutChanged();
}

void BoardModel::SetSkin(const Skin& skin) {
    _pieces.SetSkin(skin);
    emit skinChanged();
}

// A half turn mirrors both axes, so a turned board just counts its tiles from the other end. On an
// 8 by 8 chess board tile 0 is centred at (0.5, 7.5), and when turned at (7.5, 0.5); on an
// unturned map it is at (0.5, 0.5).
QPointF BoardModel::GetTilePosition(int tileIndex) const {
    const int seen = _isTurned ? TileCount() - 1 - tileIndex : tileIndex;
    const int row = seen / Size();
    return {seen % Size() + 0.5, (IsMap() ? row : Size() - 1 - row) + 0.5};
}

int BoardModel::TileAt(QPointF point) const {
    // Written as a negation so that a NaN coordinate is off the board too. The far edges are
    // excluded: on a board of 8, x = 8 would run on into the next row.
    if (!(point.x() >= 0 && point.x() < Size() && point.y() >= 0 && point.y() < Size())) {
        return NoTile;
    }
    const int fromTop = static_cast<int>(point.y());
    // On an unturned 8 by 8 chess board the point (4.2, 6.9) lies in row 7 - 6 = 1 and column 4,
    // which is tile 12.
    const int seen = (IsMap() ? fromTop : Size() - 1 - fromTop) * Size() + static_cast<int>(point.x());
    return _isTurned ? TileCount() - 1 - seen : seen;
}

QString BoardModel::TileName(int tileIndex) const {
    const int row = tileIndex / Size();
    return QChar('a' + tileIndex % Size()) + QString::number(IsMap() ? Size() - row : row + 1);
}

bool BoardModel::IsLight(int tileIndex) const {
    const bool isEven = (tileIndex / Size() + tileIndex % Size()) % 2 == 0;
    // Tile 0 is dark on a chess board and light on a map.
    return isEven == IsMap();
}

ChessPiece* BoardModel::PieceAt(int tileIndex) const {
    const bool isOccupied = tileIndex >= 0 && tileIndex < TileCount() && !_tiles[tileIndex].empty();
    return isOccupied ? _tiles[tileIndex].front() : nullptr;
}

ChessPiece* BoardModel::PeekPiece(int tileIndex) {
    ChessPiece* piece = PieceAt(tileIndex);
    if (piece) {
        piece->Raise();
    }
    return piece;
}

ChessPiece& BoardModel::AddPiece(PlayerColor color, int kind, int tileIndex, std::optional<int> delayIndex) {
    // A bad index throws here, before a piece is created.
    auto& queue = _tiles.at(tileIndex);
    ChessPiece& piece = _pieces.Create(color, kind, GetTilePosition(tileIndex));
    queue.push_back(&piece);
    if (delayIndex) {
        piece.StartAddAnimation(*delayIndex);
    }
    return piece;
}

ChessPiece& BoardModel::TakePiece(int tileIndex) {
    ChessPiece* piece = PieceAt(tileIndex);
    if (!piece) {
        throw std::out_of_range("No piece stands on tile " + std::to_string(tileIndex));
    }
    // Only the queue lets go; _pieces still holds the piece. Until SetPiece it belongs to no tile,
    // so SetRotation and RemoveAllPieces pass it by.
    _tiles[tileIndex].pop_front();
    piece->Raise();
    return *piece;
}

void BoardModel::SetPiece(int tileIndex, ChessPiece& piece) {
    // The piece goes behind one already there, so PieceAt keeps returning the captured piece until
    // RemovePiece takes it away.
    _tiles.at(tileIndex).push_back(&piece);
    piece.SetPosition(GetTilePosition(tileIndex));
    piece.ResetScale();
    piece.Drop();
}

void BoardModel::RemovePiece(int tileIndex) {
    // Rounds up: one piece of one, one of two, two of three, and none of an empty tile. The count
    // is fixed before the queue shrinks.
    for (auto count = (_tiles.at(tileIndex).size() + 1) / 2; count > 0; --count) {
        _pieces.Destroy(TakePiece(tileIndex));
    }
}

void BoardModel::RemoveAllPieces() {
    for (int tile = 0; tile < std::ssize(_tiles); ++tile) {
        RemovePiece(tile);
    }
}

void BoardModel::FinishFlights() {
    while (ChessPiece* piece = _pieces.Flying()) {
        piece->Land();
    }
}

void BoardModel::DragPiece(int tileIndex, QPointF fingerPosition) {
    if (ChessPiece* piece = PeekPiece(tileIndex)) {
        piece->Raise();
        piece->IncreaseScale();
        piece->SetPosition(fingerPosition + ChessPiece::DragOffset);
    }
}

void BoardModel::ReturnPiece(int tileIndex) {
    if (ChessPiece* piece = PieceAt(tileIndex)) {
        piece->SetPosition(GetTilePosition(tileIndex));
        piece->ResetScale();
        piece->Drop();
    }
}

void BoardModel::PlayCaptureEffect(int tileIndex) {
    const Skin& skin = GetSkin();
    emit captureShown(GetTilePosition(tileIndex),
                      IsLight(tileIndex) ? skin.LightTileCaptureAnimation : skin.DarkTileCaptureAnimation);
}

void BoardModel::SetPaints(std::vector<TilePaint> paints) {
    // A short list is filled up with default paints, and a long one is cut.
    paints.resize(TileCount());
    if (_arePaintsHeld) {
        _heldPaints = std::move(paints);
    } else if (paints != _paints) {
        _paints = std::move(paints);
        DescribePaints();
        emit paintsChanged();
    }
}

void BoardModel::HoldPaints(bool isHeld) {
    // Set before the call below, or SetPaints would only store the held paints again.
    _arePaintsHeld = isHeld;
    if (!isHeld && _heldPaints) {
        SetPaints(*std::exchange(_heldPaints, std::nullopt));
    }
}

void BoardModel::SetFieldPictures(QStringList pictures) {
    pictures.resize(TileCount());
    if (pictures != _fieldPictures) {
        _fieldPictures = std::move(pictures);
        emit paintsChanged();
    }
}

void BoardModel::SetMovesBoardIndicators(int bestMoveTileIndex, int playerMoveTileIndex,
                                         const QString& bestMoveIcon, const QString& playerMoveIcon) {
    SetBestMoveBoardIndicator(bestMoveTileIndex, bestMoveIcon);
    // When both indicators share a tile, the player's takes the alternative offset.
    const QPointF offset = bestMoveTileIndex == playerMoveTileIndex ? BoardIndicator::AlternativeOffset
                                                                    : BoardIndicator::UsualOffset;
    SetOverlay(_overlays.PlayerMoveIndicator, {playerMoveTileIndex, playerMoveIcon, offset});
}

void BoardModel::SetBestMoveBoardIndicator(int bestMoveTileIndex, const QString& bestMoveIcon) {
    SetOverlay(_overlays.BestMoveIndicator, {bestMoveTileIndex, bestMoveIcon});
}

void BoardModel::HideMovesBoardIndicators() {
    SetOverlay(_overlays.BestMoveIndicator, {});
    SetOverlay(_overlays.PlayerMoveIndicator, {});
}

void BoardModel::DescribeTiles() {
    _tileDescriptions.clear();
    for (int tile = 0; tile < TileCount(); ++tile) {
        _tileDescriptions.append(QVariantMap{
            {"name", TileName(tile)}, {"place", GetTilePosition(tile)}, {"isLight", IsLight(tile)}});
    }
}

// Has to follow each change of _paints and precede paintsChanged, because PaintDescriptions
// returns only this copy.
void BoardModel::DescribePaints() {
    _paintDescriptions.clear();
    for (const TilePaint& paint : _paints) {
        _paintDescriptions.append(QVariant::fromValue(paint));
    }
}

} // namespace Chess::Game
