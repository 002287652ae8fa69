#pragma once

#include "ui/kit/avatar/player_avatar_view_state.h"

namespace Chess::Social {

struct ChatMessage;

enum class ChatRowKind {
    /// A bubble on the right.
    Own,
    /// A bubble on the left, beside the sender's avatar.
    Other,
    /// A line in the middle: the nickname in colour, then the text.
    Event,
    /// Drawn by the pane's `customRow`.
    Custom,
};

/// One row of a `ChatPane`. An empty text hides its part.
struct ChatRow {
    QString Id;
    ChatRowKind Kind = ChatRowKind::Other;
    QString Text;
    QString Nickname;
    PlayerAvatarViewState Avatar;
    QString Fruid;
    /// As in `ChatMessage`.
    QString Date;
    QString Time;

    /// The message's bubble, with the sender's bare avatar and no nickname.
    static ChatRow Of(const ChatMessage& message);

    bool operator==(const ChatRow&) const = default;
    VIEW_FIELDS(Id, Kind, Text, Nickname, Avatar, Fruid, Date, Time)
};

} // namespace Chess::Social
