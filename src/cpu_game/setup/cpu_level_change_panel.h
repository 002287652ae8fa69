/*
 * Declares the view state and the view model of a picker for engine levels. The state is built
 * once from the last played level and the locks, and SelectLevel then updates it and signals the
 * choice.
 */
#pragma once

#include "ui/framework/view/view_model.h"
#include "ui/kit/pagers/pager_cell_states.h"

namespace Chess {
struct PrefsStorage;
}

namespace Chess::CpuGame {

struct CPULevelViewState {
    std::vector<DifficultyCellViewState> Levels;
    // An index into Levels, not a level number.
    int StartingPage = 0;
    int SelectedCpuLevel = 1;
    /// With markup.
    QString CpuLevelText;
    QString BestResultText;
    QString BestResultImage;
    VIEW_FIELDS(Levels, StartingPage, SelectedCpuLevel, CpuLevelText, BestResultText, BestResultImage)
};

/// The level picker. It starts on the level last played and stores nothing; locked levels can be looked at.
class CPULevelChangePanel : public ViewModel<CPULevelViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "CPULevelChangePanel";

    CPULevelChangePanel(CpuLockPanelPreferences& locks, PrefsStorage& prefs, LocalizationManager& texts)
        : _locks(locks), _prefs(prefs), _texts(texts) {}

    int InitialLevel() const;
    Q_INVOKABLE void SelectLevel(int level);

signals:
    // Sent only when the selection really changes. The starting level is not signalled, so a
    // listener has to ask InitialLevel for it.
    void OnCpuLevelSelected(int level);

private:
    CPULevelViewState InitState(const HandOver&) override;
    void Describe(CPULevelViewState& state, int level) const;

    // Held by reference, like the two below, so all three must outlive the panel.
    CpuLockPanelPreferences& _locks;
    PrefsStorage& _prefs;
    LocalizationManager& _texts;
};

} // namespace Chess::CpuGame
