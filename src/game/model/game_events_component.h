#pragma once

#include <QObject>

namespace Chess {
class AudioController;
}

namespace Chess::Game {

/// What happens in a game, for its screen. Each event plays its own sound. Listeners run at once, inside
/// the game's action queue, and may call the game.
class GameEventsComponent : public QObject {
    Q_OBJECT

public:
    explicit GameEventsComponent(AudioController& sounds);

signals:
    /// A press on a square that is no move.
    void negativeEvent();
    /// A piece was picked or has landed.
    void positiveEvent();
    /// The human's turn begins.
    void turnChangeEvent();
    void cpuTurnEvent();
    void captureEvent();
    /// A silent ending raises none of these four.
    void checkEvent();
    void lostEvent();
    void winEvent();
    void drawEvent();
    /// The promotion has been played.
    void promotionEvent();
    /// The human must choose a piece: answer with `ContinuePromotionWithFigure`.
    void promotionGameEvent();
    void gameStateChangedEvent();
    /// Answer these two with `DrawGameAction` or `DrawProposalRejected`.
    void gameDrawRepetitionProposalEvent();
    void gameDraw50MovesProposalEvent();
};

} // namespace Chess::Game
