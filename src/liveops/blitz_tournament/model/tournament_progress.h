#pragma once

#include <array>
#include <span>

namespace Chess {
class AvatarProvider;
class Random;
} // namespace Chess

namespace Chess::LiveOps {

enum class GameStatus { NOT_STARTED = 0, LOST = 1, WON = 2 };
enum class UserProgress { QUARTERFINAL = 0, SEMIFINAL = 1, FINAL = 2 };

struct TournamentPlayer {
    /// 0 while nobody has reached the slot.
    int AvatarId = 0;
    bool IsUser = false;
    LiveOps::GameStatus GameStatus = GameStatus::NOT_STARTED;
};

/// The bracket of eight, kept in memory only. A stage is a row of slots in which neighbours are a pair, and
/// the winner of pair n takes slot n of the next. The player starts in slot 0; the other games are drawn by
/// lot.
class TournamentProgress {
public:
    static constexpr int NoWinner = -1;

    TournamentProgress(AvatarProvider& avatars, Random& random);

    void ResetTournamentProgress();
    void GenerateOpponentsInitialAvatarIds();
    void UpdateUserAvatarId(int userAvatarId);
    /// Decides the whole stage. Only a win moves the player on, and the final is never left.
    void SetTournamentGameResult(GameStatus gameStatus);

    /// The stage of the player's next or last game.
    UserProgress CurrentUserProgress() const { return _currentUserProgress; }
    GameStatus GetUserCurrentGameStatus() const { return Slots(_currentUserProgress)[0].GameStatus; }
    const TournamentPlayer& GetUserOpponentCurrentTournamentPlayer() const {
        return Slots(_currentUserProgress)[1];
    }

    std::span<const TournamentPlayer> Slots(UserProgress stage) const;
    /// Raises `std::out_of_range` for a slot that the stage doesn't have.
    const TournamentPlayer& GetTournamentPlayerByIndex(UserProgress stage, int index) const;
    int GetChampionAvatarId() const;

private:
    std::span<TournamentPlayer> SlotsToChange(UserProgress stage);
    int GetRandomAvatarId();

    AvatarProvider& _avatars;
    Random& _random;
    /// Stage after stage.
    std::array<TournamentPlayer, 8 + 4 + 2> _slots;
    UserProgress _currentUserProgress = UserProgress::QUARTERFINAL;
};

} // namespace Chess::LiveOps
