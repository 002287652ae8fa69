/*
 * Names the parts that make up the backend, in one list. The parts take one another by reference
 * in their constructors, and some use them there at once, so those of the clans come after the
 * parts they take. The Clock that several of them need isn't added here; BackendThread owns one.
 */
#include "backend/features.h"

#include "backend/arena/arena.h"
#include "backend/arena/arena_prizes.h"
#include "backend/clans/clan_directory.h"
#include "backend/clans/clan_membership.h"
#include "backend/clans/computer_clans.h"
#include "backend/game_server/accounts.h"
#include "backend/game_server/game_api.h"
#include "backend/game_server/notifications.h"
#include "backend/game_server/realtime.h"
#include "backend/http/listener.h"
#include "backend/identity/sign_in.h"
#include "backend/identity/tokens.h"
#include "backend/leaderboards/leaderboards.h"
#include "backend/live_ops/event_schedule.h"
#include "backend/matches/games_archive.h"
#include "backend/matches/mini_chat.h"
#include "backend/matches/ratings.h"
#include "backend/matches/thinker.h"
#include "backend/matches/tickets.h"
#include "backend/rankings/rankings.h"
#include "backend/rest/rest_api.h"
#include "backend/rooms/rooms.h"
#include "backend/services/push.h"
#include "backend/services/remote_config.h"
#include "backend/services/short_links.h"
#include "backend/social/channels.h"
#include "backend/social/friendships.h"
#include "backend/social/game_invitations.h"
#include "backend/social/presence.h"
#include "backend/transfer/transfer_codes.h"
#include "backend/users/computer_players.h"
#include "backend/users/profiles.h"

namespace Chess::Backend {

void RegisterFeatures(Services& services) {
    // The clan parts define their tables in it as they are made.
    services.Add<Database>();
    services.Add<Router>();
    services.Add<Listener>();
    services.Add<Tokens>();
    // The tables of seats and proposals refer to its users, and ClanStore listens for their
    // changes.
    services.Add<Users>();
    services.Add<ComputerPlayers>();
    services.Add<RestApi>();
    // The clan parts add their routes and RPCs to it in their constructors.
    services.Add<GameApi>();
    services.Add<Realtime>();
    services.Add<Notifications>();
    services.Add<Push>();
    services.Add<RemoteConfig>();

    services.Add<SignIn>();
    services.Add<ShortLinks>();
    services.Add<Accounts>();
    services.Add<Profiles>();
    services.Add<TransferCodes>();
    services.Add<Rankings>();
    services.Add<Rooms>();
    services.Add<EventSchedule>();

    services.Add<Thinker>();
    services.Add<Matches>();
    services.Add<Ratings>();
    services.Add<GamesArchive>();
    services.Add<MiniChat>();
    services.Add<Tickets>();
    // ClanStore publishes scores here, as early as the founding of the computer clans.
    services.Add<Leaderboards>();
    services.Add<Arena>();
    services.Add<ArenaPrizes>();

    // ClanMembership registers here who may read a clan's chat, and posts its lines.
    services.Add<Channels>();

    // Defines the tables and views that the clan parts below read and write.
    services.Add<ClanStore>();
    // Holds just references to Notifications and Push, both added above.
    services.Add<ClanNews>();
    // Does its whole work in the constructor, and has no methods to call later.
    services.Add<ComputerClans>();
    services.Add<ClanDirectory>();
    // ClanMembership takes it, to ask whether a player's own clan is waiting.
    services.Add<ClanModeration>();
    // Reads the stored applicants while it is made, so the store's tables must be there.
    services.Add<ClanMembership>();
    services.Add<Friendships>();
    services.Add<Presence>();
    services.Add<GameInvitations>();
}

} // namespace Chess::Backend
