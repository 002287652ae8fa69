#include "online/screens/game/emoji/emoji_popup_view_model.h"

#include "account/wallet/wallet.h"
#include "core/analytics/user_activity.h"
#include "online/screens/game/emoji/emoji_provider.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Online {

EmojiPopupViewState EmojiPopupViewModel::InitState(const HandOver& data) {
    _onSelected = data.Or(OnEmojiSelected());
    EmojiPopupViewState state;
    for (const Emoji& emoji : EmojiProvider::All) {
        const bool hasPrice = emoji.Cost != Emoji::FreeEmojiCost;
        state.ButtonStates.push_back({emoji.Id, emoji.Icon(), emoji.Cost,
                                      !hasPrice || _wallet.Balance().HasGold(emoji.Cost), hasPrice});
    }
    return state;
}

void EmojiPopupViewModel::HandleEmojiSelected(int emojiId) {
    const int cost = EmojiProvider::GetEmoji(emojiId).value().Cost;
    const bool hasPrice = cost != Emoji::FreeEmojiCost;
    // One emoji an opening: a second tap while the popup closes would pay and send again. An emoji that the
    // balance no longer covers is refused before anything is charged, reported or sent, and the popup stays.
    if (!_onSelected || (hasPrice && !_wallet.Balance().HasGold(cost))) {
        return;
    }
    if (hasPrice) {
        _wallet.CreateTransaction({-cost, 0}).Commit();
    }
    _activity.GameOnlineEmoji();
    std::exchange(_onSelected, nullptr)(emojiId);
    RequestPopupClose();
}

void EmojiPopupViewModel::RequestPopupClose() {
    _ui.ClosePopup(Tag);
}

} // namespace Chess::Online
