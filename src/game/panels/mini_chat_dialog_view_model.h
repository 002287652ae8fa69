#pragma once

#include "ui/framework/view/view_model.h"

namespace Chess::Game {

/// One emote of the mini chat; a price of 0 is free.
struct MiniChatEmote {
    int EmoteID = 0;
    QString Icon;
    int Price = 0;

    VIEW_FIELDS(EmoteID, Icon, Price)
    bool operator==(const MiniChatEmote&) const = default;
};

/// What the holder of the mini chat hands to it.
struct MiniChatSetup {
    std::vector<MiniChatEmote> Emotes;
    int Money = 0;
    /// Told the emote that the player taps, affordable or not; the holder answers one it can't afford with
    /// the view's `showNotEnoughMoneyPopup`.
    std::function<void(int emoteID)> OnEmoteChosen;
};

struct MiniChatDialogViewState {
    std::vector<MiniChatEmote> Emotes;
    int Money = 0;

    VIEW_FIELDS(Emotes, Money)
};

/// The emotes and the coin header of `MiniChatDialogView`, a dialog of the screen that holds it.
class MiniChatDialogViewModel : public ViewModel<MiniChatDialogViewState> {
    Q_OBJECT

public:
    Q_INVOKABLE void OnEmoteChosen(int emoteID) {
        if (_onEmoteChosen) {
            _onEmoteChosen(emoteID);
        }
    }

private:
    MiniChatDialogViewState InitState(const HandOver& data) override {
        MiniChatSetup setup = data.Or(MiniChatSetup{});
        _onEmoteChosen = std::move(setup.OnEmoteChosen);
        return {std::move(setup.Emotes), setup.Money};
    }
    void Clear() override { _onEmoteChosen = {}; }

    std::function<void(int)> _onEmoteChosen;
};

} // namespace Chess::Game
