#include "account/wallet/wallet.h"
#include "account_support/player_data.h"
#include "online/screens/game/emoji/emoji_popup_view_model.h"
#include "ui/framework/view/view_catalog.h"
#include "ui_support/screen_test.h"

namespace Chess::Testing {
namespace {

using Online::EmojiPopupViewModel;

using EmojiPopupTest = ScreenTest;

TEST_F(EmojiPopupTest, SellsOneEmojiThatThePlayerCanPayFor) {
    constexpr int Cheap = 5;
    constexpr int Dear = 12;
    Use(RegisterTestPlayerData);
    Use([](Services& services) { AddView<EmojiPopupViewModel>(services); });
    SetBalance(*this, {10, 0});
    std::vector<int> chosen;
    Ui().ShowPopup(EmojiPopupViewModel::Tag,
                   EmojiPopupViewModel::OnEmojiSelected([&](int id) { chosen.push_back(id); }));
    Settle();
    auto& popup = Get<EmojiPopupViewModel>();
    EXPECT_TRUE(popup.State().ButtonStates.at(Cheap - 1).CanBePurchased);
    EXPECT_FALSE(popup.State().ButtonStates.at(Dear - 1).CanBePurchased);

    popup.HandleEmojiSelected(Dear);
    popup.HandleEmojiSelected(Cheap);
    popup.HandleEmojiSelected(1);
    EXPECT_EQ(chosen, std::vector{Cheap});
    EXPECT_EQ(Get<Accounts::Wallet>().Balance().Gold, 0);
    EXPECT_EQ(TakeEvents().count("game_online_emoji"), 1);
}

} // namespace
} // namespace Chess::Testing
