#pragma once

#include "platform/preference_store.h"

namespace Chess::Learning {

/// Whether the two tutorials of the challenges are still due. They stay on the device when an account moves.
class ChallengeOnboardingStorage {
public:
    explicit ChallengeOnboardingStorage(PreferenceStore& store) : _store(store) {}

    bool IsFirstKnightMove() const { return _store.GetInt(FirstMoveKey, 1) != 0; }
    void SetIsFirstKnightMove(bool isFirst) { _store.Set(FirstMoveKey, int{isFirst}); }

    bool IsFirstChallenge() const { return _store.GetInt(FirstGameKey, 1) != 0; }
    void SetIsFirstChallenge(bool isFirst) { _store.Set(FirstGameKey, int{isFirst}); }

private:
    static constexpr auto FirstMoveKey = "key_challenge_first_move";
    static constexpr auto FirstGameKey = "key_challenge_first_game";

    PreferenceStore& _store;
};

} // namespace Chess::Learning
