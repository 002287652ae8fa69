#pragma once

#include "online/screens/context/online_game_context_data.h"

namespace Chess {
class AudioController;
class GameRemoteConfig;
class UserActivity;
} // namespace Chess
namespace Chess::Accounts {
class Stats;
}
namespace Chess::Shop {
class Advertisement;
}

namespace Chess::Online {

class OnlineBoard;

/// What flies to the player's avatar after a game.
struct GameRewards {
    int XpAmount = 0;
    int PageAmount = 0;
};

/// Settles a finished game at once, so that leaving its screen loses nothing, and paces what is shown after.
class GameEnding : public LifetimeOwner {
public:
    static constexpr Duration MovePerformedTimeout = 1800ms;
    static constexpr Duration AdDisplayDelay = 300ms;

    GameEnding(Accounts::Stats& stats, GameRemoteConfig& remoteConfig, UserActivity& activity,
               Shop::Advertisement& advertisement, AudioController& audio, Clock& clock)
        : _stats(stats), _remoteConfig(remoteConfig), _activity(activity), _advertisement(advertisement),
          _audio(audio), _clock(clock) {}

    /// Spends experience on the Book, and answers how many pages that unlocked.
    std::function<int(int xp)> UnlockBookPages;

    /// Pays the reward, or returns the fee of an abandoned game, and credits the experience.
    GameRewards Settle(const CompleteGame& game, OnlineGameContextData data, bool grantsExperience);
    void ApplySummary(const ShowSummary& summary);

    /// Lets the last move land, and shows an ad if one is due. The board must last until the token stops.
    Task<> Interlude(OnlineBoard& board, std::stop_token token);
    void PlayResultSound(const CompleteGame& game);

private:
    int GetXpAmount(const CompleteGame& game) const;

    Accounts::Stats& _stats;
    GameRemoteConfig& _remoteConfig;
    UserActivity& _activity;
    Shop::Advertisement& _advertisement;
    AudioController& _audio;
    Clock& _clock;
};

/// "Win", "Draw" or "Lost", for logs and analytics.
QString ResultWord(const CompleteGame& game);

} // namespace Chess::Online
