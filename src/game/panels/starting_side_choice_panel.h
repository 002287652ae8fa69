#pragma once

#include "core/player/player_types.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class AudioController;
}

namespace Chess::Game {

class BoardPreferences;
class GamePreferenceManager;

struct StartingSideViewState {
    PlayerColor SelectedPlayerColor = PlayerColor::White;
    QString WhitePawn;
    QString BlackPawn;

    VIEW_FIELDS(SelectedPlayerColor, WhitePawn, BlackPawn)
};

/// The choice of White or Black, which a screen shows as `StartingSideChoicePanel {}`. It starts at the
/// saved game's colour and stores nothing itself. Its pawns are those of the skin selected when it opens.
class StartingSideChoicePanel : public ViewModel<StartingSideViewState> {
    Q_OBJECT

public:
    StartingSideChoicePanel(GamePreferenceManager& saved, BoardPreferences& preferences,
                            AudioController& sounds)
        : _saved(saved), _preferences(preferences), _sounds(sounds) {}

    PlayerColor SelectedPlayerColor() const { return State().SelectedPlayerColor; }
    /// Acts as the player's tap would.
    void SetPlayerColorToggles(PlayerColor playerColor);
    Q_INVOKABLE void Select(const QString& color) { SetPlayerColorToggles(EnumFromName<PlayerColor>(color)); }

signals:
    void OnPlayerColorChange(Chess::PlayerColor color);

private:
    StartingSideViewState InitState(const HandOver& data) override;
    StartingSideViewState StateFor(PlayerColor color);

    GamePreferenceManager& _saved;
    BoardPreferences& _preferences;
    AudioController& _sounds;
};

} // namespace Chess::Game
