#pragma once

#include "ui/framework/view/view_model.h"

namespace Chess {
class UIManager;
class UserActivity;
} // namespace Chess
namespace Chess::Accounts {
class Wallet;
}

namespace Chess::Online {

struct EmojiButtonState {
    int Id = 0;
    QString Icon;
    int Cost = 0;
    bool CanBePurchased = false;
    /// Despite its name, true for an emoji that has a price: it shows the price tag.
    bool IsFree = false;
    VIEW_FIELDS(Id, Icon, Cost, CanBePurchased, IsFree)
};

struct EmojiPopupViewState {
    std::vector<EmojiButtonState> ButtonStates;
    VIEW_FIELDS(ButtonStates)
};

/// Sells one emoji. Open it with an `OnEmojiSelected`.
class EmojiPopupViewModel : public ViewModel<EmojiPopupViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "EmojiPopupView";
    using OnEmojiSelected = std::function<void(int emojiId)>;

    EmojiPopupViewModel(Accounts::Wallet& wallet, UserActivity& activity, UIManager& ui)
        : _wallet(wallet), _activity(activity), _ui(ui) {}

    Q_INVOKABLE void HandleEmojiSelected(int emojiId);
    Q_INVOKABLE void RequestPopupClose();

private:
    EmojiPopupViewState InitState(const HandOver& data) override;
    void Clear() override { _onSelected = nullptr; }

    Accounts::Wallet& _wallet;
    UserActivity& _activity;
    UIManager& _ui;
    OnEmojiSelected _onSelected;
};

} // namespace Chess::Online
