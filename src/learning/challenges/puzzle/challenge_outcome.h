#pragma once

#include "learning/challenges/challenge_services.h"

#include <QString>

namespace Chess {
class ProfileStats;
}

namespace Chess::Learning {

/// What the puzzle under way does to the progress and the wallet. A field counts once and pays once, however
/// often its screen is left and opened.
class ChallengeOutcome {
public:
    ChallengeOutcome(ChallengeServices& services, ProfileStats& profile)
        : _services(services), _profile(profile) {}

    bool IsPlaying() const;
    bool IsWon() const;
    /// What the field shows, until it has been paid.
    int UnclaimedGold() const;

    void RecordWin(const QString& moves);
    /// Changes nothing after a win.
    void RecordLoss();

    /// Pays a won field, if that is still due.
    void GrantReward();
    /// For a watched video.
    void GrantBonus();

private:
    ChallengeServices& _services;
    ProfileStats& _profile;
};

} // namespace Chess::Learning
