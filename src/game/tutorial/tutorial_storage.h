#pragma once

#include "core/storage/storage_entry.h"

namespace Chess::Game {

enum class TutorialStatus { NOT_STARTED, STARTED, COMPLETED };

/// How far the guided first game has come. The other tutorials wait for it.
struct TutorialStorage {
    Storage& Store;
    StorageEntry<TutorialStatus> TutorialFirstGameWithCpuStatus{
        Store, "key_tutorial_first_game_with_cpu_status", TutorialStatus::NOT_STARTED, Transfer::Yes};

    bool IsFirstGame(TutorialStatus status) const { return TutorialFirstGameWithCpuStatus.Value() == status; }

    /// Completes a guided game that was started, so that it isn't offered again. False if there is none.
    bool UpdateFirstTutorialStatus() {
        const bool isStarted = IsFirstGame(TutorialStatus::STARTED);
        if (isStarted) {
            TutorialFirstGameWithCpuStatus.Set(TutorialStatus::COMPLETED);
        }
        return isStarted;
    }
};

} // namespace Chess::Game
