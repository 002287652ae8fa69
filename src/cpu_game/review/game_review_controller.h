#pragma once

#include "game/model/chess_game.h"
#include "ui/framework/view/view_value.h"

#include <deque>

namespace Chess::CpuGame {

struct GameScreenServices;

struct GameReviewViewState {
    bool IsEnabled = false;
    bool CanMoveBack = false;
    /// Also whether the player can play on from here.
    bool CanMoveForward = false;
    int CurrentMoveIndex = -1;
    int LastMoveIndex = -1;
    QString TurnIndicator;
    /// The buttons of the review may be put away while it goes on.
    bool IsVisible = true;
    VIEW_FIELDS(IsEnabled, CanMoveBack, CanMoveForward, CurrentMoveIndex, LastMoveIndex, TurnIndicator,
                IsVisible)
};

/// Steps through a finished game on its board, without changing its record. It starts by itself when the game
/// is over. A step that is asked for while a piece flies waits for its turn.
class GameReviewController : public QObject, public LifetimeOwner {
    Q_OBJECT

public:
    static constexpr int StartPosition = -1;

    GameReviewController(Game::ChessGame& game, GameScreenServices& services);

    GameReviewViewState State() const;
    /// The last half-move that the board shows.
    int CurrentMoveIndex() const { return _currentMoveIndex; }
    QString GetCurrentMoveIndexLen() const;

    Q_INVOKABLE void MoveForward();
    Q_INVOKABLE void MoveBack();
    Q_INVOKABLE void MoveToBeginning() { MoveToSpecificPosition(StartPosition); }
    Q_INVOKABLE void MoveToEnd() { MoveToSpecificPosition(LastMoveIndex()); }
    Q_INVOKABLE void MoveToSpecificPosition(int moveIndex, bool forceMove = false);

    /// Reviews a longer record of the same game, from its end. A shorter one is ignored.
    Q_INVOKABLE void AppendLen(const QString& len);
    Q_INVOKABLE void SetVisibility(bool isVisible);

    /// Remembers the shown position of a finished game, for when the screen is loaded again.
    void SaveState();
    /// The game goes on from the shown position, so it is no longer over and has no review.
    void HandleGameRestartFromMoment();

signals:
    /// The review has started, or has come to another half-move.
    void OnPositionChanged();
    void OnVisibilityChanged();

private:
    /// Changes the index and gives the actions that take the board there; none if there is nothing to do.
    using Step = std::function<Engine::ActionList()>;

    int LastMoveIndex() const { return static_cast<int>(_movesHistory.size()) - 1; }
    void Enable();
    void Enqueue(Step step);
    Task<> TakeSteps();
    void MarkPlayers();

    Game::ChessGame& _game;
    GameScreenServices& _services;
    QStringList _movesHistory;
    int _currentMoveIndex = StartPosition;
    bool _isEnabled = false;
    bool _isVisible = true;
    std::deque<Step> _steps;
};

} // namespace Chess::CpuGame
