#pragma once

#include "game/model/chess_game.h"

namespace Chess::Game {

/// A promotion choice that is part of a scene rather than a popup; `PromotionDialog.qml` shows it.
class PromotionDialogLogic : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Figure READ Figure NOTIFY figureChanged)
    Q_PROPERTY(QVariantList Choices READ Choices CONSTANT)

public:
    explicit PromotionDialogLogic(ChessGame& game) : _game(game) {}

    int Figure() const { return _figure; }
    /// The figures on offer, each with its picture.
    QVariantList Choices() const;

    void SelectFirstButton() { Promote(Queen); }
    /// Selects the figure.
    Q_INVOKABLE void Promote(int figure);
    /// Plays the promotion with the selected figure.
    Q_INVOKABLE void OnPromotionChoosen();

signals:
    void figureChanged();

private:
    ChessGame& _game;
    int _figure = Queen;
};

} // namespace Chess::Game
