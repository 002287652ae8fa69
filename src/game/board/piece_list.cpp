/*
 * Keeps a board's pieces and presents them as a flat Qt list model, one row for each piece. A
 * piece reports its own changes through the callback given in Create, and Announce turns them into
 * dataChanged for its row. Rows follow the order of creation and move up when an earlier piece is
 * destroyed, so they are looked up each time.
 */
#include "game/board/piece_list.h"

namespace Chess::Game {

ChessPiece& PieceList::Create(PlayerColor color, int kind, QPointF position) {
    auto piece = std::make_unique<ChessPiece>(color, kind, _clock,
                                              [this](const ChessPiece& changed) { Announce(changed); });
    piece->SetPosition(position);
    beginInsertRows({}, rowCount(), rowCount());
    _pieces.push_back(std::move(piece));
    endInsertRows();
    // The reference survives later growth of the vector, which moves the pointers and not the
    // pieces.
    return *_pieces.back();
}

void PieceList::Destroy(const ChessPiece& piece) {
    // The piece must be in this list: otherwise the row is one past the end, which can't be
    // erased. The caller's reference is dead afterwards.
    const int row = RowOf(piece);
    beginRemoveRows({}, row, row);
    _pieces.erase(_pieces.begin() + row);
    endRemoveRows();
}

ChessPiece* PieceList::Flying() const {
    const auto flying = std::ranges::find_if(_pieces, &ChessPiece::IsFlying);
    return flying == _pieces.end() ? nullptr : flying->get();
}

void PieceList::SetSkin(const Skin& skin) {
    _skin = skin;
    // An empty list has no last row to name in the signal.
    if (!_pieces.empty()) {
        emit dataChanged(index(0), index(rowCount() - 1), {Picture});
    }
}

int PieceList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(_pieces.size());
}

QVariant PieceList::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const ChessPiece& piece = *_pieces[index.row()];
    switch (role) {
    case Picture:
        // A piece's own picture wins over the board's skin, so a change of skin leaves it as it
        // is.
        return piece.OwnPicture().isEmpty() ? _skin.GetSkin(piece.GetPieceColor(), piece.GetPieceIndex())
                                            : piece.OwnPicture();
    case Place:
        return piece.Position();
    case Size:
        return piece.Scale();
    case IsRaised:
        return piece.IsRaised();
    case IsPulsing:
        return piece.IsPulsing();
    default:
        return {};
    }
}

QHash<int, QByteArray> PieceList::roleNames() const {
    return {{Picture, "picture"},
            {Place, "place"},
            {Size, "size"},
            {IsRaised, "isRaised"},
            {IsPulsing, "isPulsing"}};
}

int PieceList::RowOf(const ChessPiece& piece) const {
    return static_cast<int>(std::ranges::find(_pieces, &piece, &std::unique_ptr<ChessPiece>::get) -
                            _pieces.begin());
}

void PieceList::Announce(const ChessPiece& piece) {
    // Create sets the position before the piece is in the list. RowOf then returns the row count,
    // and nothing is emitted.
    if (const int row = RowOf(piece); row < rowCount()) {
        emit dataChanged(index(row), index(row));
    }
}

} // namespace Chess::Game
