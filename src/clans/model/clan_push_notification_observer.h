#pragma once

#include "online/protocol/social_records.h"
#include "social/push/push_notification_client.h"

namespace Chess::Clans {

/// Hands the three clan push messages to whichever handlers it is given. The running game hears the same
/// news as server notifications, so it adds no such observer.
struct ClanPushNotificationObserver final : Social::IPushNotificationObserver {
    std::function<void()> OnClanAccepted;
    std::function<void()> OnClanRejected;
    std::function<void(const QString& clanId)> OnClanMemberKicked;

    Handlers HandledNotificationTypes() const override {
        namespace Types = Online::PushNotificationTypes;
        using Message = const Social::PushNotification&;
        return {{Types::ClanAcceptedByModeration, [this](Message) { CallIfGiven(OnClanAccepted); }},
                {Types::ClanRejectedByModeration, [this](Message) { CallIfGiven(OnClanRejected); }},
                {Types::ClanMemberKicked,
                 [this](Message message) { CallIfGiven(OnClanMemberKicked, message.ClanId); }}};
    }

private:
    static void CallIfGiven(const auto& handler, const auto&... arguments) {
        if (handler) {
            handler(arguments...);
        }
    }
};

} // namespace Chess::Clans
