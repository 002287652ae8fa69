/*
 * Puts the services that the online screens share into the container, followed by the view models
 * that use them. `QuickGameEvents` shows why sharing matters: the quick game's state emits its
 * signals, a listener answers through its flag, and the quick rooms' view model reads its overlay
 * and banner.
 */
#include "online/screens/module.h"

#include "online/screens/friend_game/friend_states.h"
#include "online/screens/game/analysis/game_analysis_view_model.h"
#include "online/screens/game/draw/draw_proposal_panel_view_model.h"
#include "online/screens/game/emoji/emoji_chat.h"
#include "online/screens/game/emoji/emoji_popup_view_model.h"
#include "online/screens/game/generic_game_view_model.h"
#include "online/screens/game/hint_purchases.h"
#include "online/screens/matchmaking/generic_matchmaking_view_model.h"
#include "online/screens/quick/quick_game_events.h"
#include "online/screens/rooms/quick_rooms_view_model.h"
#include "ui/framework/view/view_catalog.h"

namespace Chess::Online {

void RegisterOnlineScreens(Services& services) {
    services.Add<OnlineGameContext>();
    services.Add<OnlineModeServices>();
    // The state that emits, the listeners and the rooms' view model have to hold the same object,
    // or a won point never reaches the way back.
    services.Add<QuickGameEvents>();
    services.Add<FriendChallenges>();
    services.Add<HintPurchases>();
    services.Add<EmojiChat>();
    services.Add<GameEnding>();
    AddView<QuickRoomsViewModel>(services);
    AddView<GenericMatchmakingViewModel>(services);
    AddView<GenericGameViewModel>(services);
    AddView<GameAnalysisViewModel>(services);
    AddView<DrawProposalPanelViewModel>(services);
    AddView<EmojiPopupViewModel>(services);
}

} // namespace Chess::Online
