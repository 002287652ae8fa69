#pragma once

#include "game/board/chess_piece.h"
#include "game/skins/skin.h"

#include <QAbstractListModel>

namespace Chess::Game {

/// Owns the pieces of one board, and shows them to QML in a skin.
class PieceList : public QAbstractListModel {
    Q_OBJECT

public:
    explicit PieceList(Clock& clock) : _clock(clock) {}

    ChessPiece& Create(PlayerColor color, int kind, QPointF position);
    void Destroy(const ChessPiece& piece);
    /// A piece in flight, if there is one.
    ChessPiece* Flying() const;

    const Skin& GetSkin() const { return _skin; }
    void SetSkin(const Skin& skin);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    enum Role { Picture = Qt::UserRole, Place, Size, IsRaised, IsPulsing };

    int RowOf(const ChessPiece& piece) const;
    void Announce(const ChessPiece& piece);

    Clock& _clock;
    Skin _skin;
    std::vector<std::unique_ptr<ChessPiece>> _pieces;
};

} // namespace Chess::Game
