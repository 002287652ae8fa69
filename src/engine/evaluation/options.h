#pragma once

#include "engine/base/random.h"

#include <array>

namespace Engine {

/// The parts of an evaluation that a personality can weigh.
namespace Term {
enum : int {
    Material,
    PawnStructure,
    KingShelter,
    PassedPawns,
    Mobility,
    Tropism,
    KingAttack,
    Patterns,
    Count
};
}

/// Percent for each `Term`.
using TermWeights = std::array<int, Term::Count>;

/// The engine's playing personality: how much each term counts for its own side and for its opponent.
struct Options {
    enum Personality : int { Default = 1, Constrictor, Passive, Stalker, Pawnmaster, Active, Gambit };

    Options() { SetPersonalityByGlobalCode(); }

    /// Takes the weights of `personalityCode`; the default ones for a code that is no `Personality`.
    void SetPersonalityByGlobalCode();
    /// The same, then dulls the weaker levels' sense of activity and attack.
    void SetAdjustedDefault(int level);
    void GeneratePersonalityCode(Random& random);

    int personalityCode = Default;
    TermWeights programWeights{};
    TermWeights opponentWeights{};
};

} // namespace Engine
