#pragma once

#include "engine/rules/move_object.h"
#include "game/model/game_services.h"
#include "game/move_list_board/chess_board_marker.h"
#include "game/skins/chess_board_skin_applier.h"
#include "online/match/types/move.h"

namespace Chess::Game {

/// The board of online games and lessons. It knows no rules: its screen hands it the moves that may be
/// made, hears which one the player chose, and moves the pieces itself.
class ChessBoardView final : public QObject, public IBoardInputListener {
    Q_OBJECT
    Q_PROPERTY(QString TurnText MEMBER _turnText NOTIFY turnTextChanged)

public:
    /// The delay index with which a changed piece appears.
    static constexpr int DefaultOffset = 1;

    explicit ChessBoardView(GameServices& services, SkinSource skin = SkinSource::Current);

    BoardModel& Board() { return _board; }

    /// A new board takes no touches.
    void SetBoardInteractable(bool isBoardEnabled);
    /// Turns the board and its coordinates to that seat.
    void SetRotation(PlayerColor playerColor) { _board.SetRotation(playerColor); }
    void SetTurnText(const QString& turn);

    /// With no list the previous one stays. Unless they are to be shown, the old marks stay too.
    void UpdateAvailableMoves(const std::optional<Online::MovesList>& availableMoves,
                              bool showAvailableMoves);
    /// On the player's turn marks the opponent's last move, otherwise leaves only the check. Not in review.
    void UpdateBoardMarker(bool isPlayerTurn, bool isGameInReview);
    void ClearLastMove() { _lastMove.clear(); }

    void AddPiece(PlayerColor color, int type, int tileIndex, int offset) {
        _board.AddPiece(color, type, tileIndex, offset);
    }
    /// The piece lands behind any that stands there, which `RemovePiece` then removes. Throws if there is
    /// none.
    void MovePiece(int fromTileIndex, int toTileIndex, std::function<void()> onComplete, bool animated);
    /// At once, and not remembered as a move.
    void SetPiece(int from, int to);
    void RemovePiece(int tileIndex, bool animated);
    void RemoveAllPieces() { _board.RemoveAllPieces(); }
    void ChangePiece(PlayerColor color, int tileIndex, int newType, bool animated);

    void SetInCheckFields(std::vector<int> fields) { _marker.MarkCheckFields(std::move(fields)); }
    /// Selects the hint's piece as a touch would, and marks the move.
    void ShowHintMove(const Online::ShowHint& hintMove);
    /// Lets the piece now on the selected field pulse.
    void RemarkPiece();
    void MarkMoveFields(std::vector<int> markFields, std::optional<bool> showOnlyStartField = {});
    /// Clears the marks and hides the arrows.
    void ClearMarkedFields();
    void UpdatePlayerArrow(bool isPlayerMove, int startFieldIndex, int endFieldIndex);
    void UpdatePlayerArrow(bool isPlayerMove, const Online::Move& move);
    void SetSquaresNotForKing(const std::vector<int>& squares, bool isPlayerMove) {
        _marker.SetSquaresNotForKing(squares, isPlayerMove);
    }
    /// Shows the move played against the engine's choice, with the icon of its comment.
    void SetBoardAnalysisMarkings(const Engine::MoveObject& playerMove,
                                  const Engine::MoveObject& analysisMove, const QString& comment);
    void MarkPlayerBestMove(const Engine::MoveObject& playerMove);

    void OnTilePress(int tileIndex) override;
    void OnTileRelease(int tileIndex) override;
    void OnDrag(int tileIndex, QPointF fingerPosition) override;
    void OnDragOutOfBounds() override {}
    void OnOutOfBoundsRelease() override { PutPieceBack(); }

signals:
    /// The selected field, then the targets of its moves.
    void OnPieceSelected(const std::vector<int>& movePath);
    /// An animated piece has arrived.
    void OnPieceMoved();
    void OnWrongSelection();
    /// The piece stays where it was dropped until the screen moves it, or calls `Board().ReturnPiece`.
    void OnMoveRequested(const Chess::Online::Move& move);
    void OnNonInteractableBoardPressed();
    void turnTextChanged();

private:
    void HandleTilePressed(int tileIndex);
    std::vector<int> FindAllMovesForTile(int tileIndex) const;
    std::optional<Online::Move> TryGetMove(int targetTileIndex) const;
    int SelectedTile() const { return _movePath.empty() ? NoTile : _movePath.front(); }
    void Select(std::vector<int> movePath);
    void PutPieceBack();

    AudioController& _sounds;
    BoardModel _board;
    ChessBoardSkinApplier _skinApplier;
    ChessBoardMarker _marker;
    Online::MovesList _availableMoves;
    /// Empty while nothing is selected.
    std::vector<int> _movePath;
    std::vector<int> _lastMove;
    QString _turnText;
    bool _isInputEnabled = false;
    bool _isPlayerTurn = false;
    bool _canPieceBeDragged = false;
};

} // namespace Chess::Game
