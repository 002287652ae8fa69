/*
 * Fills the level picker with a cell for each level and describes the selected one. The first
 * state and every later selection go through Describe, so the number, text and image stay in step.
 */
#include "cpu_game/setup/cpu_level_change_panel.h"

#include "core/levels/cpu_levels.h"
#include "core/player/storages.h"
#include "core/texts/localization_manager.h"
#include "runtime/format.h"

namespace Chess::CpuGame {

// The stored level is brought into the valid range, so the starting page below always exists.
int CPULevelChangePanel::InitialLevel() const {
    return std::clamp(_prefs.CpuLastPlayedLevel.Value(), CpuDifficultyMinMax::Min, CpuDifficultyMinMax::Max);
}

CPULevelViewState CPULevelChangePanel::InitState(const HandOver&) {
    // Pages count from 0 and levels from Min: if Min is 1, level 4 opens on page 3.
    CPULevelViewState state{.StartingPage = InitialLevel() - CpuDifficultyMinMax::Min};
    for (int level = CpuDifficultyMinMax::Min; level <= CpuDifficultyMinMax::Max; ++level) {
        state.Levels.push_back(DifficultyCellViewState::Of(level, _locks));
    }
    Describe(state, InitialLevel());
    return state;
}

void CPULevelChangePanel::SelectLevel(int level) {
    if (level != State().SelectedCpuLevel) {
        // The state changes before the signal, so a listener that reads it finds the new level.
        Update([&](auto& state) { Describe(state, level); });
        emit OnCpuLevelSelected(level);
    }
}

void CPULevelChangePanel::Describe(CPULevelViewState& state, int level) const {
    const StateContent content = _locks.GetStateContent(level);
    state.SelectedCpuLevel = level;
    state.CpuLevelText = Format("{0}: <font color=\"#E77107\"><b>{1}</b></font>",
                                _texts.Localize("level_picker_label"), level);
    state.BestResultText = _texts.Localize(content.LocalizationKey);
    state.BestResultImage = content.Sprite.toString();
}

} // namespace Chess::CpuGame
