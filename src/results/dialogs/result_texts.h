#pragma once

// The texts and pictures of an ending, for the summary dialogs.

#include "game/model/game_end_strings.h"
#include "results/summary/popup_data.h"

namespace Chess::Results {

/// Keys of texts.
struct GameResultLocalization {
    QString ResultTitle;
    QString ResultDescription;
};

/// The texts of an online game's ending.
struct OnlineGameResultLocalizations {
    GameResultLocalization CurrentLocalization;

    /// An unknown pair gets the texts of a stalemate.
    void SetLocalizationBasedOnGenesis(ResultGenesisType resultGenesis, bool isWin);
};

/// The key of a label's description, and its icon. Both are empty for `NONE`.
QString GetGameResultKey(Game::LabelType labelType);
QString GetLabelSprite(Game::LabelType labelType);

} // namespace Chess::Results
