#pragma once

#include <QPointF>

namespace Chess::Game {

class ChessGame;
class ChessPiece;

/// What touches and requests do at one moment of a game. Whatever a state doesn't override, it refuses.
class IGameState {
public:
    virtual ~IGameState() = default;

    virtual const char* Name() const = 0;

    virtual void OnEnter(ChessGame&) {}
    virtual void OnExit(ChessGame&) {}
    virtual void OnTilePress(ChessGame&, int /*tileIndex*/) {}
    virtual void OnTileRelease(ChessGame&, int /*tileIndex*/) {}
    virtual void OnDrag(ChessGame&, int /*startTileIndex*/, int /*currTileIndex*/,
                        QPointF /*fingerPosition*/) {}
    virtual void OnDragOutOfBounds(ChessGame&) {}
    virtual void OnHint(ChessGame&) {}
    virtual void OnUndo(ChessGame&) {}

    virtual bool CanUseUndo(const ChessGame&) const { return false; }
    virtual bool CanUseHint(const ChessGame&) const { return false; }
    virtual bool CanReview() const { return false; }
    virtual bool IsAnimating() const { return false; }
    virtual bool IsGameOver(const ChessGame&) const { return false; }
    virtual bool IsCpuThinking() const { return false; }
    virtual bool IsBoardEnabled() const { return true; }
    /// Whether the tiles show the marks as they are repainted; otherwise they keep those they had.
    virtual bool ShowsMarks() const { return false; }
};

/// Before the first turn, during a hint search, and while a promotion is being chosen.
class PauseGameState final : public IGameState {
public:
    const char* Name() const override { return "PauseGameState"; }
    bool IsBoardEnabled() const override { return false; }
};

class PlayerTurnGameState final : public IGameState {
public:
    const char* Name() const override { return "PlayerTurnGameState"; }
    void OnEnter(ChessGame& game) override;
    void OnTilePress(ChessGame& game, int tileIndex) override;
    void OnTileRelease(ChessGame& game, int tileIndex) override;
    void OnDrag(ChessGame& game, int startTileIndex, int currTileIndex, QPointF fingerPosition) override;
    void OnDragOutOfBounds(ChessGame& game) override;
    void OnHint(ChessGame& game) override;
    void OnUndo(ChessGame& game) override;
    bool CanUseUndo(const ChessGame& game) const override;
    bool CanUseHint(const ChessGame& game) const override;
    bool ShowsMarks() const override { return true; }
};

class PlayerDragPieceGameState final : public IGameState {
public:
    explicit PlayerDragPieceGameState(int tileIndex) : _tileIndex(tileIndex) {}

    const char* Name() const override { return "PlayerDragPieceGameState"; }
    void OnExit(ChessGame& game) override;
    void OnTileRelease(ChessGame& game, int tileIndex) override;
    void OnDrag(ChessGame& game, int startTileIndex, int currTileIndex, QPointF fingerPosition) override;
    void OnDragOutOfBounds(ChessGame& game) override;
    bool IsAnimating() const override { return true; }

private:
    /// Back on its own square, and the turn goes on.
    void PutBack(ChessGame& game);

    const int _tileIndex;
};

/// A piece in flight, whoever moved it. The state lasts until the queue's next action replaces it.
class MoveAnimationGameState final : public IGameState {
public:
    MoveAnimationGameState(ChessPiece& piece, int targetTileIndex)
        : _piece(piece), _targetTileIndex(targetTileIndex) {}

    const char* Name() const override { return "MoveAnimationGameState"; }
    void OnEnter(ChessGame& game) override;
    void OnExit(ChessGame& game) override;
    bool IsAnimating() const override { return *_isAnimating; }
    bool IsGameOver(const ChessGame& game) const override;
    bool IsBoardEnabled() const override { return false; }

private:
    ChessPiece& _piece;
    const int _targetTileIndex;
    /// Shared with the flight, which may outlive the state.
    const std::shared_ptr<bool> _isAnimating = std::make_shared<bool>(true);
};

class CPUTurnGameState final : public IGameState {
public:
    const char* Name() const override { return "CPUTurnGameState"; }
    void OnEnter(ChessGame& game) override;
    void OnExit(ChessGame& game) override;
    bool IsCpuThinking() const override { return true; }
    bool ShowsMarks() const override { return true; }
};

/// After the end, and between the steps of a review.
class GameOverState final : public IGameState {
public:
    const char* Name() const override { return "GameOverState"; }
    void OnEnter(ChessGame& game) override;
    void OnExit(ChessGame& game) override;
    void OnTileRelease(ChessGame& game, int tileIndex) override;
    bool CanReview() const override { return true; }
    bool IsGameOver(const ChessGame&) const override { return true; }
    bool ShowsMarks() const override { return true; }
};

} // namespace Chess::Game
