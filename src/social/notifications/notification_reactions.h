#pragma once

#include "social/notifications/notification_data.h"

namespace Chess {
class CrashReporter;
}
namespace Chess::Accounts {
class Account;
}
namespace Chess::Online {
class OnlineGameContext;
class RoomsRepository;
class Service;
} // namespace Chess::Online

namespace Chess::Social {

class FriendsRepository;

/// What accepting and declining one type of notification do. Either may fail.
class INotificationReaction {
public:
    virtual Task<> PositiveAction(NotificationData notification, std::stop_token token) = 0;
    virtual Task<> NegativeAction(NotificationData notification) = 0;

protected:
    ~INotificationReaction() = default;
};

/// Accepting leads into the friend's game; declining tells the friend.
class ChallengeNotificationReaction final : public LifetimeOwner, public INotificationReaction {
public:
    ChallengeNotificationReaction(Online::OnlineGameContext& onlineGameContext,
                                  Online::Service& onlineService, Online::RoomsRepository& rooms,
                                  Accounts::Account& account, Accounts::UserRepository& users,
                                  CrashReporter& crashReporter)
        : _onlineGameContext(onlineGameContext), _onlineService(onlineService), _rooms(rooms),
          _account(account), _users(users), _crashReporter(crashReporter) {}

    Task<> PositiveAction(NotificationData notification, std::stop_token token) override;
    Task<> NegativeAction(NotificationData notification) override;

private:
    void Report(const char* action, const std::exception& error);

    Online::OnlineGameContext& _onlineGameContext;
    Online::Service& _onlineService;
    Online::RoomsRepository& _rooms;
    Accounts::Account& _account;
    Accounts::UserRepository& _users;
    CrashReporter& _crashReporter;
};

/// Declining only dismisses the card: the request can still be answered on the friends tab.
class FriendInviteNotificationReaction final : public LifetimeOwner, public INotificationReaction {
public:
    explicit FriendInviteNotificationReaction(FriendsRepository& friends) : _friends(friends) {}

    Task<> PositiveAction(NotificationData notification, std::stop_token token) override;
    Task<> NegativeAction(NotificationData) override { return CompletedTask(); }

private:
    FriendsRepository& _friends;
};

/// Hands the player's answer to the reaction for the notification's type.
class NotificationReactionController {
public:
    NotificationReactionController(ChallengeNotificationReaction& challenge,
                                   FriendInviteNotificationReaction& invite)
        : _reactions{{NotificationType::Challenge, &challenge}, {NotificationType::Invite, &invite}} {}

    Task<> React(const NotificationData& notification, bool isPositive, std::stop_token token) const;

private:
    const QMap<NotificationType, INotificationReaction*> _reactions;
};

} // namespace Chess::Social
