/*
 * Registers online matches and screens, and joins them to the home menu and the book: the menu's
 * online road opens the quick game rooms, and a game's ending can unlock book pages.
 */
#include "app/features/features.h"

#include "learning/book/book_data.h"
#include "online/match/module.h"
#include "online/screens/context/online_game_context.h"
#include "online/screens/game/game_ending.h"
#include "online/screens/module.h"
#include "ui/framework/home/home_registry.h"

namespace Chess {

void WireOnlineGames(Services& services, StartUpSteps& steps) {
    Online::RegisterOnlineMatch(services);
    Online::RegisterOnlineScreens(services);
    services.Get<HomeRegistry>().Roads[MenuRoad::Online] = [&] {
        services.Get<Online::OnlineGameContext>().OpenQuickGameRoomsScreen(false);
    };
    steps.Add(StartUpStep::RoomsRepository, [&] {
        // The book is looked up once, when this step runs. The ending gets back a count, not the
        // pages: three unlocked pages give 3.
        services.Get<Online::GameEnding>().UnlockBookPages =
            [&book = services.Get<Learning::BookData>()](int xp) {
                return static_cast<int>(book.TryUnlockNextPages(xp).size());
            };
    });
}

} // namespace Chess
