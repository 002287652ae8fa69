/*
 * Reads the required and the played games once, when the panel's state is built, and gives them
 * both as numbers and as one text.
 */
#pragma once

#include "account/storage/stats.h"
#include "clans/screens/widgets/clan_list_item.h"
#include "core/config/game_remote_config.h"
#include "ui/framework/view/view_model.h"

namespace Chess::Clans {

struct ClanUnlockPanelViewState {
    QString UnlockProgress;
    int RequiredGames = 0;
    int CurrentGames = 0;
    VIEW_FIELDS(UnlockProgress, RequiredGames, CurrentGames)
};

/// How many online games the player still needs before clans open.
class ClanUnlockPanelViewModel : public ViewModel<ClanUnlockPanelViewState> {
public:
    ClanUnlockPanelViewModel(Accounts::Stats& stats, GameRemoteConfig& config)
        : _stats(stats), _config(config) {}

private:
    ClanUnlockPanelViewState InitState(const HandOver&) override {
        const int required = _config.GetClanRequiredGames();
        const int current = _stats.GamesPlayedOnlineSum();
        // In the order of the fields: the text, the required games, the played ones. With 3 played
        // of 7 that is "3/7", 7, 3. Swapping the two numbers would still compile.
        return {OutOf(current, required), required, current};
    }

    Accounts::Stats& _stats;
    GameRemoteConfig& _config;
};

} // namespace Chess::Clans
