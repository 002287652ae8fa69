#pragma once

#include "account/wallet/amount.h"
#include "liveops/weekly/participant.h"

namespace Chess::LiveOps {

struct IslandPlayerProgress : Participant {
    /// Dropped out in the last step, and kept until the next so that the board can show it.
    bool IsEliminated = false;
    /// The island on which the board's animation starts.
    int PreviousPlace = 0;
};

/// The trip over the islands, as it is stored. With each of the player's steps some rivals drop out.
struct VadoveZadireTournamentData {
    static constexpr int PlayersCount = 20;
    /// The last island; the first is 0.
    static constexpr int MaxProgress = 5;
    /// What those who arrive share.
    static constexpr Accounts::Amount TotalReward{16000, 60};
    /// How many drop out on the whole way.
    static constexpr std::array EliminationVariants = {15, 16, 18};

    /// The event that the player has joined.
    std::optional<QString> Id;
    std::vector<IslandPlayerProgress> Players;
    int RemainingEliminations = 0;
    /// The variant that was drawn, and so the event's reward that goes with it.
    int EliminationMode = 0;
    bool HasRewardsToClaim = false;
    int CurrentPlace = 0;
    bool IsLost = false;
    bool HasRejectedRetry = false;
    bool IsInGame = false;

    void Join(const QString& tournamentId, Random& random);
    /// Forgets the last step's movement and, unless `viewOnly`, takes the next step.
    void Advance(bool viewOnly, Random& random);

    bool IsFinished() const { return CurrentPlace == MaxProgress; }
    bool IsSound() const;

private:
    void Eliminate(int count, Random& random);
};

void to_json(Json& json, const IslandPlayerProgress& entry);
void from_json(const Json& json, IslandPlayerProgress& entry);
void to_json(Json& json, const VadoveZadireTournamentData& data);
void from_json(const Json& json, VadoveZadireTournamentData& data);

} // namespace Chess::LiveOps
