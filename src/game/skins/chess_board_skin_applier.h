#pragma once

#include "runtime/lifetime.h"

namespace Chess::Game {

class BoardModel;
class BoardPreferences;

enum class SkinSource {
    Current,
    /// The one chosen in a picker, even if it is locked.
    Selected,
    /// The fixed skin of lessons.
    Practice,
};

/// Dresses a board in a skin, and again whenever the skin changes.
class ChessBoardSkinApplier : public LifetimeOwner {
public:
    ChessBoardSkinApplier(BoardModel& board, BoardPreferences& preferences,
                          SkinSource source = SkinSource::Current);

    void SetSource(SkinSource source);
    void ReloadBoardSkin();

private:
    BoardModel& _board;
    BoardPreferences& _preferences;
    SkinSource _source;
};

} // namespace Chess::Game
