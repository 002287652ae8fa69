#pragma once

#include "account/signed_in/account.h"
#include "account/users/user_repository.h"
#include "account_support/signed_in_player.h"
#include "online/protocol/rpc_records.h"
#include "online_support/online_test.h"
#include "social/chat/chats_repository.h"
#include "social/friends/friends_repository.h"

#include <gmock/gmock.h>

namespace Chess::Testing {

/// A signed-in phone with all of the social module, and Bob, who speaks the bare wire.
class SocialTest : public OnlineTest {
protected:
    SocialTest();

    /// Signs in, and loads the friends. Repeat it after a restart.
    void Start();

    Social::FriendsRepository& Friends() { return Get<Social::FriendsRepository>(); }
    QString OwnId() { return Get<Accounts::Account>().NakamaId(); }
    Accounts::UserPtr BobsUser() { return Await(Get<Accounts::UserRepository>().GetByNakamaId(Bob.GameId)); }

    /// Bob asks for a friendship, or accepts one.
    void BobAdds() { Server.Call("POST", "/v2/friend?ids=" + OwnId(), Bob.SessionToken); }
    /// Done when the friend's chat is joined.
    Social::FriendPtr BefriendBob();

    /// A notification as if from the server.
    void Notify(int code, const QString& senderId, const QString& content = "{}");

    const TestPlayer Bob = Server.NewPlayer("Bob");
};

} // namespace Chess::Testing
