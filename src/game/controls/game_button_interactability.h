#pragma once

#include <QObject>

namespace Chess::Game {

class ChessGame;

/// Keeps a button of a game screen usable only while no piece moves and, if asked, while the game is on.
/// It looks again at every change of the game's state, and whenever it is told.
///
/// A screen may hold the button back for its own reasons (`SetCustomFlag`) or freeze it as it stands
/// (`SetUpdateStateEnabled(false)`), for instance while a tutorial points at it.
class GameButtonInteractabilityController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool IsInteractable READ IsInteractable NOTIFY changed)

public:
    GameButtonInteractabilityController(ChessGame& game, bool disabledWhenGameOver);

    bool IsInteractable() const { return _isInteractable; }
    void UpdateState();
    void SetCustomFlag(bool customFlag);
    bool UpdateStateEnabled() const { return _updateStateEnabled; }
    void SetUpdateStateEnabled(bool isEnabled) { _updateStateEnabled = isEnabled; }

signals:
    void changed();

private:
    ChessGame& _game;
    const bool _disabledWhenGameOver;
    bool _customFlag = true;
    bool _updateStateEnabled = true;
    bool _isInteractable = false;
};

} // namespace Chess::Game
