#pragma once

#include "runtime/clock.h"

#include <QUrl>

namespace Chess {
class UserActivity;
}
namespace Chess::Accounts {
class Account;
}
namespace Chess::Online {
class Service;
}

namespace Chess::Social {

class DynamicLinkHandler;

/// Makes the friendship that an invitation link offers.
class FriendsLogic : public LifetimeOwner {
public:
    FriendsLogic(Online::Service& service, Accounts::Account& account, UserActivity& activity)
        : _service(service), _account(account), _activity(activity) {}

    /// Raises what `Service::Try` raises.
    Task<> HandleInvitation(QString invitationToken);

private:
    Online::Service& _service;
    Accounts::Account& _account;
    UserActivity& _activity;
};

/// Takes up invitation links, without a question. A failure is reported, and the player sees nothing of it.
class FriendInvitationHandler : public LifetimeOwner {
public:
    static constexpr Duration LaunchLinkPatience = 300ms;

    FriendInvitationHandler(DynamicLinkHandler& links, FriendsLogic& friends, Clock& clock)
        : _links(links), _friends(friends), _clock(clock) {}

    /// True if the game was started with an invitation, and the friendship has been made.
    Task<bool> TryHandleFriendInvitationAsync(std::stop_token token);
    /// From now on, takes up every link that arrives.
    void ObserveFriendInvitationReceived();

private:
    Task<bool> TakeUp(QUrl link);

    DynamicLinkHandler& _links;
    FriendsLogic& _friends;
    Clock& _clock;
};

} // namespace Chess::Social
