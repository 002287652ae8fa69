#pragma once

#include "account/users/user.h"
#include "online/protocol/server_records.h"
#include "runtime/clock.h"

namespace Chess::Social {

/// One line of a chat.
struct ChatMessage {
    /// From this age on, a message shows its day.
    static constexpr std::chrono::hours DateShowThreshold{24};

    QString MessageId;
    /// Null if the sender can't be looked up.
    Accounts::UserPtr Sender;
    QString Content;
    /// 0 for what a player wrote. Events of a group have other codes.
    int Code = 0;
    /// Despite its name, the local time of day: "09:05".
    QString Date;
    /// Despite its name, the day: "03-02-2024". Empty for a recent message.
    QString Time;
    QString ChannelId;
    bool IsOwn = false;

    static ChatMessage From(const Online::ChannelMessage& record, Accounts::UserPtr sender, bool isOwn,
                            UtcTime now);
};

} // namespace Chess::Social
