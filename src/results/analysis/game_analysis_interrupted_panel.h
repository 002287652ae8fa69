/*
 * Shows the analysis cost from the remote config as the returned gold.
 */
#pragma once

#include "core/config/game_remote_config.h"
#include "ui/framework/view/view_model.h"

namespace Chess::Results {

struct GameAnalysisInterruptedPanelState {
    int GoldAmount = 0;

    VIEW_FIELDS(GoldAmount)
};

/// A dialog that says how much gold a stopped analysis has returned.
class GameAnalysisInterruptedPanel : public ViewModel<GameAnalysisInterruptedPanelState> {
    Q_OBJECT

public:
    explicit GameAnalysisInterruptedPanel(GameRemoteConfig& remoteConfig) : _remoteConfig(remoteConfig) {}

    // Rebuilds the state at each enabling, so the dialog follows the config's present value; the
    // empty hand-over is fine because InitState ignores its argument.
    Q_INVOKABLE void OnEnable() { SetState(InitState({})); }

private:
    GameAnalysisInterruptedPanelState InitState(const HandOver&) override {
        return {_remoteConfig.GetGameAnalysisCost()};
    }

    GameRemoteConfig& _remoteConfig;
};

} // namespace Chess::Results
