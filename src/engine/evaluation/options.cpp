/*
 * Supplies the percentages by which an evaluation weighs the engine's side and its opponent.
 * Applying a personality copies its pair of rows over the current weights, and low levels then
 * have three of the terms scaled down. Drawing a random personality changes only the code; the
 * weights follow when they are next set.
 */
#include "engine/evaluation/options.h"

namespace Engine {
namespace {

struct PersonalityWeights {
    TermWeights own;
    TermWeights opponent;
};

// Rows follow `Personality`, as the code less `Default` is the index; columns follow `Term`.
constexpr std::array<PersonalityWeights, 7> Personalities = {{
    {{100, 100, 120, 100, 100, 25, 75, 100}, {100, 100, 120, 100, 100, 25, 75, 100}}, // default
    {{100, 100, 120, 100, 100, 25, 75, 100}, {100, 100, 120, 100, 125, 25, 50, 100}}, // constrictor
    {{100, 100, 120, 100, 50, 15, 50, 100}, {100, 100, 120, 100, 75, 15, 75, 100}},   // passive
    {{100, 100, 120, 100, 100, 75, 50, 100}, {100, 100, 120, 100, 100, 50, 50, 100}}, // stalker
    {{110, 125, 150, 125, 100, 25, 50, 100}, {110, 125, 150, 125, 100, 25, 50, 100}}, // pawnmaster
    {{100, 100, 120, 100, 125, 25, 75, 100}, {100, 100, 120, 100, 100, 20, 50, 100}}, // active
    {{90, 100, 120, 100, 100, 25, 75, 100}, {90, 100, 120, 100, 100, 25, 75, 100}},   // gambit
}};

/// Lets a weight grow in equal steps until it is whole at `fullLevel`.
void Ramp(int& weight, int level, int fullLevel) {
    if (level >= 1 && level <= fullLevel) {
        // Dividing first keeps the steps equal: 75 at level 4 of 10 is 7 * 4 = 28. Levels outside
        // the range leave the weight alone.
        weight = weight / fullLevel * level;
    }
}

} // namespace

void Options::SetPersonalityByGlobalCode() {
    const bool isKnown = personalityCode >= Default && personalityCode <= Gambit;
    const PersonalityWeights& weights = Personalities[isKnown ? personalityCode - Default : 0];
    programWeights = weights.own;
    opponentWeights = weights.opponent;
}

void Options::SetAdjustedDefault(int level) {
    constexpr int FirstFullLevel = 10;
    constexpr int FullTropismLevel = 5;
    // Starts again from whole weights, so that repeated calls don't ramp an already reduced
    // weight.
    SetPersonalityByGlobalCode();
    if (level >= FirstFullLevel) {
        return;
    }
    for (TermWeights* weights : {&programWeights, &opponentWeights}) {
        Ramp((*weights)[Term::KingAttack], level, FirstFullLevel);
        Ramp((*weights)[Term::Mobility], level, FirstFullLevel);
        Ramp((*weights)[Term::Tropism], level, FullTropismLevel);
    }
}

void Options::GeneratePersonalityCode(Random& random) {
    // The end is excluded, hence the 1.
    personalityCode = random.Next(Default, Gambit + 1);
}

} // namespace Engine
