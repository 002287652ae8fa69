/*
 * Sets the player's online status on the account; the matchmaking and game states call these on
 * entering and leaving.
 */
#include "online/screens/context/generic_online_context_state.h"

#include "account/signed_in/account.h"

namespace Chess::Online {

void GenericOnlineContextState::SetOnlineStatusAvailableToPlay() {
    _mode.Account.SetOnlineStatus(OnlineSubstatus::Default);
}

void GenericOnlineContextState::SetOnlineStatusPlaying() {
    _mode.Account.SetOnlineStatus(OnlineSubstatus::Playing);
}

} // namespace Chess::Online
