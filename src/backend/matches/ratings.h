#pragma once

#include "backend/matches/matches.h"

namespace Chess::Backend {

/// What a finished match does to its players' Elo and XP. Games between friends do nothing to either.
///
/// A newcomer's first games move a hidden rating in long strides, which then becomes their first Elo.
class Ratings : public QObject {
public:
    static constexpr int OnboardingGames = 3;

    Ratings(Matches& matches, Users& users, Database& database);

    /// The user's Elo, or the best guess at it during onboarding.
    int StrengthOf(const User& user) const;

private:
    struct Onboarding {
        int Games;
        int Strength;
    };

    void Rate(MatchReport& report);
    void RatePlayer(MatchReport& report, int side, int opponentStrength);
    void Onboard(User& user, int change, bool counts, Wire::Rts::Action::ShowSummary& summary);
    Onboarding OnboardingOf(const User& user) const;

    Users& _users;
    Database& _database;
};

} // namespace Chess::Backend
