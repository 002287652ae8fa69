/*
 * Gives the shop tests a phone with the shop's services registered, and shorthands for starting,
 * relaunching, buying and reading the balance. Tests call StartUp themselves, so that they can set
 * up the sandboxes or remote data first.
 */
#pragma once

#include "account/wallet/wallet.h"
#include "account_support/player_data.h"
#include "game/module.h"
#include "platform/sandbox/sandbox_store.h"
#include "shop/module.h"
#include "shop/store/chess_product_factory.h"
#include "shop/store/chess_purchaser.h"
#include "shop_support/test_shop.h"
#include "ui_support/screen_test.h"

namespace Chess::Shop {

using namespace Testing;
using Accounts::Amount;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The whole shop over the sandboxes, for a player with an empty wallet.
struct ShopTest : ScreenTest {
    ShopTest() {
        Use(RegisterTestPlayerData);
        Use(Game::RegisterGame);
        Use(RegisterTestShop);
        Use(RegisterStore);
        SetBalance(*this, {});
    }

    void StartUp() {
        StartShop(*this);
        Get<ChessProductFactory>().Initialize();
        // The connection isn't awaited here; a test that needs its outcome calls ConnectAsync
        // itself.
        Forget(Get<ChessPurchaser>().ConnectAsync());
    }

    void Relaunch(Duration closedFor = {}) {
        Restart(closedFor);
        StartUp();
    }

    /// Answers the payment sheet, and waits for it to go.
    void Pay(SandboxStore::Answer answer = SandboxStore::Answer::Pay) {
        Get<SandboxStore>().Reply(answer);
        Advance(SandboxStore::DeliveryTime);
    }

    bool Buy(const QString& productId, SandboxStore::Answer answer = SandboxStore::Answer::Pay) {
        // The purchase starts before the sheet is answered and is awaited last; a late payment
        // hasn't arrived by then, so it yields false.
        auto purchase = Get<ChessPurchaser>().BuyProductAsync(productId, this);
        Pay(answer);
        return Await(std::move(purchase));
    }

    Amount Balance() { return Get<Accounts::Wallet>().Balance(); }
};

} // namespace Chess::Shop
