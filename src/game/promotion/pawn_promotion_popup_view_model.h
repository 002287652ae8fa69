#pragma once

#include "game/board/squares.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class UIManager;
}

namespace Chess::Game {

class BoardPreferences;
class ChessGame;

struct PawnPromotionPopupData {
    struct Piece {
        int PieceKind = Pawn;
        bool IsSelected = false;
    };

    PlayerColor Color = PlayerColor::White;
    /// Called once with the chosen kind, however the player closes the popup.
    std::function<void(int pieceKind)> OnAcceptButtonClicked;
    std::vector<Piece> Pieces = {{Queen, true}, {Rook}, {Knight}, {Bishop}};
};

struct PiecePromotionButtonViewState {
    QString Picture;
    bool IsSelected = false;
    int PieceKind = Pawn;

    VIEW_FIELDS(Picture, IsSelected, PieceKind)
};

struct PawnPromotionPopupViewState {
    std::vector<PiecePromotionButtonViewState> PiecePromotionButtonViewStates;

    /// A pawn if none is selected.
    int SelectedPieceKind() const;
    VIEW_FIELDS(PiecePromotionButtonViewStates)
};

/// Asks which piece a pawn becomes. There is no leaving it without one: closing is choosing.
class PawnPromotionPopupViewModel : public ViewModel<PawnPromotionPopupViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "PawnPromotionPopupView";

    PawnPromotionPopupViewModel(BoardPreferences& preferences, UIManager& ui)
        : _preferences(preferences), _ui(ui) {}

    Q_INVOKABLE void RequestSelectPiece(int pieceIndex);
    Q_INVOKABLE void FinishPromotion();

private:
    PawnPromotionPopupViewState InitState(const HandOver& data) override;
    void Clear() override { _onAccept = nullptr; }

    BoardPreferences& _preferences;
    UIManager& _ui;
    std::function<void(int)> _onAccept;
};

/// Opens the popup whenever the game asks for a promotion, and hands the game the choice.
void AskForPromotions(ChessGame& game, UIManager& ui);

} // namespace Chess::Game
