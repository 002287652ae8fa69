/*
 * Runs the board's changes from one queue, in order and one at a time. Callers add to it through
 * `Then`, which tries to drain it at once. A piece that takes off halts the draining, and its
 * landing resumes it. When the queue is empty and nothing is in the air, those waiting in
 * `WhenAtRest` are released.
 */
#include "online/screens/game/board/online_board.h"

#include "core/log/log.h"
#include "game/model/game_services.h"
#include "game/skins/board_preferences.h"

namespace Chess::Online {

using StepType = Move::Step::StepType;

OnlineBoard::OnlineBoard(Game::GameServices& services)
    : _preferences(services.Preferences), _view(services) {}

void OnlineBoard::SetPieces(std::vector<Piece::Location> pieces, bool isAnimated) {
    BufferEffect("ClearAllPieces", [this] { _view.RemoveAllPieces(); });
    std::map<Color, int> counts;
    for (const auto& [field, piece] : pieces) {
        // Each colour counts from 1, so the first white and the first black piece share an offset
        // and both sides appear in parallel.
        const std::optional<int> offset = isAnimated ? std::optional(++counts[piece.Color]) : std::nullopt;
        BufferEffect("AddPiece", [this, field, piece, offset] {
            _view.Board().AddPiece(piece.Color, static_cast<int>(piece.Kind), field, offset);
        });
    }
    BufferEffect("MarkSelectedPiece", [this] { _view.RemarkPiece(); });
}

void OnlineBoard::PlayMove(const Move& move) {
    // Checked before any step is queued, so that a refused move isn't shown in part.
    if (move.IsPromoting()) {
        throw std::out_of_range("Unhandled StepType for Split");
    }
    for (const Move::Step& step : move.Steps) {
        BufferEffect(EffectName(step.Type), [this, step] { ShowStep(step); });
    }
}

void OnlineBoard::ShowTurn(BoardTurn turn) {
    // Holds what the latest turn allows, ahead of the queue.
    _isEnabled = turn.IsBoardEnabled;
    if (!_isEnabled) {
        _view.SetBoardInteractable(false);
    }
    Then([this, turn = std::move(turn)] {
        if (turn.ShouldClearLastMove) {
            _view.ClearLastMove();
        }
        _view.UpdateAvailableMoves(turn.AvailableMoves, _preferences.AreAvailablePieceHighlightsEnabled());
        _view.UpdateBoardMarker(turn.IsPlayerTurn, false);
        // Both must agree. If a turn that enables the board waits behind a flying piece and a
        // disabling one arrives, `_isEnabled` is already false, and the older turn can't hand the
        // board back.
        _view.SetBoardInteractable(turn.IsBoardEnabled && _isEnabled);
        _view.SetTurnText(turn.TurnText);
    });
}

const char* OnlineBoard::EffectName(Move::Step::StepType type) {
    switch (type) {
    case StepType::Capture:
        return "CapturePiece";
    case StepType::Replace:
        return "ChangePiece";
    case StepType::Add:
        return "AddPiece";
    default:
        return "MovePiece";
    }
}

void OnlineBoard::BufferEffect(const char* name, std::function<void()> change) {
    Log::Info(Format("Buffered effect: {0}", name));
    Then(std::move(change));
}

void OnlineBoard::Then(std::function<void()> change) {
    _bufferedEffects.push_back(std::move(change));
    ProcessBufferedEffects();
}

void OnlineBoard::ProcessBufferedEffects() {
    // A change may itself call `Then`, or a piece may land during its own call. The inner call
    // returns here and the outer loop picks up the new work, which keeps the order.
    if (std::exchange(_isProcessing, true)) {
        return;
    }
    while (!_isPieceInFlight && !_bufferedEffects.empty()) {
        const auto change = std::move(_bufferedEffects.front());
        _bufferedEffects.pop_front();
        CallAndReport(change);
    }
    _isProcessing = false;
    if (IsAtRest()) {
        // The completion is replaced before it is fulfilled, so a waiter that resumes and waits
        // again gets a fresh one.
        std::exchange(_rest, {}).TrySetResult();
    }
}

void OnlineBoard::ShowStep(const Move::Step& step) {
    const int field = step.FieldIndex.at(0);
    if (step.Type == StepType::Capture) {
        _view.RemovePiece(field, true);
    } else if (step.Type == StepType::Replace) {
        _view.ChangePiece(step.Piece.value().Color, field, static_cast<int>(step.Piece->Kind), true);
    } else if (step.Type == StepType::Add) {
        _view.AddPiece(step.Piece.value().Color, static_cast<int>(step.Piece->Kind), field, 0);
    } else {
        const auto land = [this] {
            _isPieceInFlight = false;
            ProcessBufferedEffects();
        };
        // Without a piece, moving fails and nothing will land.
        _isPieceInFlight = _view.Board().HasPiece(field);
        // The flag is set before this call: were `land` to run within it, setting the flag
        // afterwards would halt the queue for good.
        _view.MovePiece(field, step.FieldIndex.at(1), land, true);
    }
}

} // namespace Chess::Online
