/*
 * Turns touches into a selection and a move request, carries pieces between tiles, and passes
 * marks to the marker and arrows to the board. A press looks its tile up in the stored move list
 * and keeps the result as a path whose first entry is the selected tile; dragging, releasing and
 * pulsing work from that entry. A release on a listed target emits the request and leaves the
 * piece where it is, and `MovePiece` or `SetPiece` carries it out later. The turn set by
 * `UpdateBoardMarker` decides whether `MovePiece` remembers a move as the opponent's.
 */
#include "game/move_list_board/chess_board_view.h"

#include "core/audio/audio_controller.h"
#include "core/log/log.h"

namespace Chess::Game {
namespace {

constexpr auto Prefix = "ChessBoardView";

} // namespace

ChessBoardView::ChessBoardView(GameServices& services, SkinSource skin)
    : _sounds(services.Sounds), _board(services.Time), _skinApplier(_board, services.Preferences, skin),
      _marker(_board) {
    _board.Input()->SetListener(this);
}

void ChessBoardView::SetBoardInteractable(bool isBoardEnabled) {
    // `std::exchange` yields the old value, so input is cancelled only on the change from enabled
    // to disabled, and the flag is already off by then.
    if (std::exchange(_isInputEnabled, isBoardEnabled) && !isBoardEnabled) {
        // A piece that is being dragged would hang in the air.
        _board.Input()->Cancel();
    }
}

void ChessBoardView::SetTurnText(const QString& turn) {
    _turnText = turn;
    emit turnTextChanged();
}

void ChessBoardView::UpdateAvailableMoves(const std::optional<Online::MovesList>& availableMoves,
                                          bool showAvailableMoves) {
    if (!availableMoves) {
        return;
    }
    // The list is replaced even when its marks aren't shown, because presses and releases are
    // checked against it. The current selection keeps its old path.
    _availableMoves = *availableMoves;
    if (showAvailableMoves) {
        // There is one entry per move, so a tile may repeat: 12 to 20 and 12 to 28 give {12, 12}.
        std::vector<int> starts;
        std::ranges::transform(_availableMoves.Moves, std::back_inserter(starts),
                               &Online::Move::StartFieldIndex);
        _marker.MarkAvailableMoves(std::move(starts));
    }
}

void ChessBoardView::UpdateBoardMarker(bool isPlayerTurn, bool isGameInReview) {
    // A review leaves the turn flag alone too, so `MovePiece` goes on judging by the last turn set
    // here.
    if (isGameInReview) {
        return;
    }
    _isPlayerTurn = isPlayerTurn;
    if (isPlayerTurn) {
        _marker.MarkEnemyMoveFields(_lastMove);
    } else {
        // `ClearAll` wipes the check's paint as well but still remembers its fields, so the check
        // has to be painted again after it.
        _marker.ClearAll();
        _marker.MarkLastCheckFields();
    }
}

void ChessBoardView::MovePiece(int fromTileIndex, int toTileIndex, std::function<void()> onComplete,
                               bool animated) {
    // Checked before the piece is taken, so that a bad target leaves the board as it was.
    if (toTileIndex < 0 || toTileIndex >= _board.TileCount()) {
        throw std::out_of_range("There is no tile " + std::to_string(toTileIndex));
    }
    ChessPiece& piece = _board.TakePiece(fromTileIndex);
    // A move made on the player's own turn leaves `_lastMove` alone. `UpdateBoardMarker` marks it
    // when the turn passes to the player, so the opponent's move has to be made before that call.
    if (!_isPlayerTurn) {
        _lastMove = {fromTileIndex, toTileIndex};
    }
    // Shared by the immediate and the flying move. It holds the view and the piece by reference,
    // so both must live until the flight ends. `onComplete` runs last, when the piece stands on
    // its tile and the listeners of `OnPieceMoved` have been told.
    const auto land = [this, &piece, toTileIndex, animated, onComplete = std::move(onComplete)] {
        _board.SetPiece(toTileIndex, piece);
        if (animated) {
            emit OnPieceMoved();
        }
        if (onComplete) {
            onComplete();
        }
    };
    if (!animated) {
        return land();
    }
    const QPointF target = _board.GetTilePosition(toTileIndex);
    piece.Fly(target, Distance(_board.GetTilePosition(fromTileIndex), target), land);
}

void ChessBoardView::SetPiece(int from, int to) {
    Log::Info(Format("Set Piece: {0} => {1}", from, to));
    _board.SetPiece(to, _board.TakePiece(from));
}

void ChessBoardView::RemovePiece(int tileIndex, bool animated) {
    _board.RemovePiece(tileIndex);
    // The piece goes at once either way; the flag adds just the sound and the effect.
    if (animated) {
        _sounds.PlaySound(AudioClipKey::CAPTURE);
        _board.PlayCaptureEffect(tileIndex);
    }
}

void ChessBoardView::ChangePiece(PlayerColor color, int tileIndex, int newType, bool animated) {
    // An animated change therefore sounds and looks like a capture. The old piece has to go first,
    // since both use the same tile.
    RemovePiece(tileIndex, animated);
    AddPiece(color, newType, tileIndex, DefaultOffset);
}

void ChessBoardView::ShowHintMove(const Online::ShowHint& hintMove) {
    // Calls the handler directly, so that a hint selects its piece even while touches are
    // disabled, when `OnTilePress` would drop it.
    HandleTilePressed(hintMove.StartFieldIndex);
    _marker.MarkHintFields({hintMove.StartFieldIndex, hintMove.EndFieldIndex});
}

void ChessBoardView::RemarkPiece() {
    if (ChessPiece* piece = _board.PeekPiece(SelectedTile())) {
        piece->PlayAnimation();
    }
}

void ChessBoardView::MarkMoveFields(std::vector<int> markFields, std::optional<bool> showOnlyStartField) {
    _marker.MarkMoveFields(std::move(markFields), showOnlyStartField);
}

void ChessBoardView::ClearMarkedFields() {
    _marker.ClearAll();
    _board.SetFirstArrow({});
    _board.SetSecondArrow({});
}

void ChessBoardView::UpdatePlayerArrow(bool isPlayerMove, int startFieldIndex, int endFieldIndex) {
    // Each side has its own arrow, so a new move of one side leaves the other's arrow standing.
    if (isPlayerMove) {
        _board.SetFirstArrow({startFieldIndex, endFieldIndex, ArrowColor::Yellow});
    } else {
        _board.SetSecondArrow({startFieldIndex, endFieldIndex, ArrowColor::Orange});
    }
}

void ChessBoardView::UpdatePlayerArrow(bool isPlayerMove, const Online::Move& move) {
    UpdatePlayerArrow(isPlayerMove, move.StartFieldIndex, move.EndFieldIndex);
}

void ChessBoardView::SetBoardAnalysisMarkings(const Engine::MoveObject& playerMove,
                                              const Engine::MoveObject& analysisMove,
                                              const QString& comment) {
    _marker.MarkAnalysisPlayerMove(playerMove.firstSquare, playerMove.secondSquare);
    _marker.MarkAnalysisBestMove(analysisMove.firstSquare, analysisMove.secondSquare);
    // Analysis uses the same two arrows as `UpdatePlayerArrow` and replaces what they showed: the
    // played move takes the second, the engine's move the first.
    _board.SetSecondArrow({playerMove.firstSquare, playerMove.secondSquare, ArrowColor::Red});
    _board.SetFirstArrow({analysisMove.firstSquare, analysisMove.secondSquare, ArrowColor::Green});
    _board.SetMovesBoardIndicators(analysisMove.secondSquare, playerMove.secondSquare,
                                   GameAnalysisIconProvider::BestMoveIcon(),
                                   GameAnalysisIconProvider::ProvideErrorIcon(comment));
}

void ChessBoardView::MarkPlayerBestMove(const Engine::MoveObject& playerMove) {
    _board.SetBestMoveBoardIndicator(playerMove.secondSquare, GameAnalysisIconProvider::BestMoveIcon());
}

void ChessBoardView::OnTilePress(int tileIndex) {
    if (_isInputEnabled) {
        HandleTilePressed(tileIndex);
    }
}

void ChessBoardView::HandleTilePressed(int tileIndex) {
    Log::Info(Format("Tile Selected: {0}", tileIndex), Prefix);
    const std::vector<int> path = FindAllMovesForTile(tileIndex);
    // The path begins with the pressed tile itself, so a size of 1 means no moves. Pressing a
    // target of the selected piece also turns dragging off, and that piece won't follow the
    // finger.
    _canPieceBeDragged = path.size() > 1;
    if (_canPieceBeDragged) {
        Select(path);
        emit OnPieceSelected(path);
    } else if (std::ranges::count(_movePath, tileIndex) == 0) {
        // Reached only for a tile without moves outside the current path. With the path {12, 20,
        // 28}, a press on 20 is silent and its release plays 12 to 20, while a press on 35 is
        // wrong. The selection survives both.
        emit OnWrongSelection();
        _marker.MarkWrongField(tileIndex);
    }
}

void ChessBoardView::OnDrag(int tileIndex, QPointF fingerPosition) {
    if (_isInputEnabled && _canPieceBeDragged && _board.HasPiece(SelectedTile())) {
        _board.DragPiece(SelectedTile(), fingerPosition);
        _board.SetDragTile(tileIndex);
    }
}

void ChessBoardView::OnTileRelease(int tileIndex) {
    // Presses and drags are ignored silently while input is off; the release is what tells the
    // screen that the player tried.
    if (!_isInputEnabled) {
        emit OnNonInteractableBoardPressed();
        return;
    }
    const auto move = TryGetMove(tileIndex);
    if (!move) {
        Log::Info(Format("Cannot make move at {0} FROM {1}", tileIndex, SelectedTile()), Prefix);
        return PutPieceBack();
    }
    _board.SetDragTile(NoTile);
    if (ChessPiece* piece = _board.PeekPiece(SelectedTile())) {
        piece->ResetScale();
    }
    // Cleared before the signal, so that its listeners find no selection left over from this move.
    Select({});
    // The move ends the selection and the hint, and a mate sends no turn that would take their marks away.
    _marker.MarkHintFields({});
    // `move` is a copy, so a listener may replace the move list while handling it. A screen that
    // refuses the move must take the tile to return from `StartFieldIndex`, as the selection is
    // gone.
    emit OnMoveRequested(*move);
}

std::vector<int> ChessBoardView::FindAllMovesForTile(int tileIndex) const {
    std::vector path = {tileIndex};
    for (const Online::Move& move : _availableMoves.Moves) {
        // Negative fields add nothing: neither a press off the board nor a move without a real
        // target can make a path longer.
        if (tileIndex >= 0 && move.StartFieldIndex == tileIndex && move.EndFieldIndex >= 0) {
            path.push_back(move.EndFieldIndex);
        }
    }
    return path;
}

std::optional<Online::Move> ChessBoardView::TryGetMove(int targetTileIndex) const {
    for (const Online::Move& move : _availableMoves.Moves) {
        // Without the `NoTile` test, an empty selection could match a move whose start has that
        // same value. If several moves share both fields, the first in the list is taken.
        if (SelectedTile() != NoTile && move.StartFieldIndex == SelectedTile() &&
            move.EndFieldIndex == targetTileIndex) {
            return move;
        }
    }
    return std::nullopt;
}

void ChessBoardView::Select(std::vector<int> movePath) {
    // Must come before the path is replaced, because `SelectedTile` reads the path and would name
    // the new piece instead.
    if (ChessPiece* previous = _board.PeekPiece(SelectedTile())) {
        previous->StopAnimation();
    }
    _movePath = std::move(movePath);
    RemarkPiece();
}

// The selection is kept, so a player can tap a piece, let go, and then tap a target.
void ChessBoardView::PutPieceBack() {
    // Also when the finger leaves the board: a wrong press's mark would otherwise stay until the next one.
    _marker.MarkWrongField(NoTile);
    _board.SetDragTile(NoTile);
    _board.ReturnPiece(SelectedTile());
}

} // namespace Chess::Game
