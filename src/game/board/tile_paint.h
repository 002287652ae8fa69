#pragma once

#include <QObject>

namespace Chess::Game {

/// The mark that one square shows.
struct TilePaint {
    Q_GADGET
    Q_PROPERTY(QString Image MEMBER Image)
    Q_PROPERTY(bool IsOverPieces READ IsOverPieces)

public:
    /// `Highlights` lies under the pieces; `Capture` over those at rest.
    enum class Layer { Highlights, Capture };

    Layer SortingLayer = Layer::Highlights;
    /// Empty for no mark.
    QString Image;

    bool IsOverPieces() const { return SortingLayer == Layer::Capture; }
    bool operator==(const TilePaint&) const = default;
};

enum class ETilePaintType {
    CLEAR,
    OPPONENT_MOVE_START,
    OPPONENT_MOVE_END,
    HINT_START,
    HINT_MOVE_PATH,
    MOVE_START,
    MOVE_PATH,
    AVAILABLE_MOVES,
    WRONG_SELECTION,
    CHECK,
    ANALYSIS_WRONG_MOVE_CURRENT_POSITION,
    ANALYSIS_WRONG_MOVE_PATH,
    ANALYSIS_WRONG_MOVE_CAPTURE,
    ANALYSIS_BEST_MOVE_CURRENT_POSITION,
    ANALYSIS_BEST_MOVE_CAPTURE,
    ANALYSIS_BEST_MOVE_PATH,
    SQUARES_NOT_FOR_PLAYER_KING,
    SQUARES_NOT_FOR_ENEMY_KING,
};

namespace TilePaintProvider {

/// On an occupied square the mark of a move's target is a form that leaves the piece in view.
TilePaint GetTilePaint(ETilePaintType type, bool isOccupied = false);

} // namespace TilePaintProvider
} // namespace Chess::Game
