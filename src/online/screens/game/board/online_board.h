#pragma once

#include "game/move_list_board/chess_board_view.h"
#include "runtime/completion.h"

#include <deque>

namespace Chess::Online {

/// What the board shows besides its pieces.
struct BoardTurn {
    std::optional<MovesList> AvailableMoves;
    bool IsPlayerTurn = false;
    bool IsBoardEnabled = false;
    /// Forgets the last move, which a rebuilt board has no use for.
    bool ShouldClearLastMove = false;
    QString TurnText;
};

/// The board of an online game. Its changes happen in order, and wait while a piece is in the air, however
/// fast the server tells them. A change that fails is reported and skipped.
class OnlineBoard {
public:
    explicit OnlineBoard(Game::GameServices& services);

    /// For its signals, and for marks that need not wait.
    Game::ChessBoardView& View() { return _view; }

    /// Replaces all pieces. They appear one by one, both sides together, or else at once.
    void SetPieces(std::vector<Piece::Location> pieces, bool isAnimated);
    /// Raises `std::out_of_range`, and shows nothing, for a move whose promotion is still to be chosen.
    void PlayMove(const Move& move);
    /// Taking the board from the player is the one change that doesn't wait.
    void ShowTurn(BoardTurn turn);
    void Then(std::function<void()> change);

    bool IsAtRest() const { return !_isPieceInFlight && _bufferedEffects.empty(); }
    Task<> WhenAtRest(std::stop_token token) {
        return IsAtRest() ? CompletedTask() : _rest.Wait(std::move(token));
    }

private:
    static const char* EffectName(Move::Step::StepType type);
    /// A change of the pieces, which the log names.
    void BufferEffect(const char* name, std::function<void()> change);
    void ProcessBufferedEffects();
    void ShowStep(const Move::Step& step);

    Game::BoardPreferences& _preferences;
    Game::ChessBoardView _view;
    std::deque<std::function<void()>> _bufferedEffects;
    Completion<> _rest;
    bool _isPieceInFlight = false;
    bool _isProcessing = false;
    bool _isEnabled = false;
};

} // namespace Chess::Online
