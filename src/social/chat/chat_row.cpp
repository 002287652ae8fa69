/*
 * Turns a chat message into the row that a pane draws, its side chosen by ownership. Without a
 * sender the avatar is a default one and the Fruid is empty.
 */
#include "social/chat/chat_row.h"

#include "social/bare_avatar.h"
#include "social/chat/chat_message.h"

namespace Chess::Social {

ChatRow ChatRow::Of(const ChatMessage& message) {
    return {.Id = message.MessageId,
            .Kind = message.IsOwn ? ChatRowKind::Own : ChatRowKind::Other,
            .Text = message.Content,
            .Avatar = message.Sender ? BareAvatarOf(*message.Sender) : PlayerAvatarViewState(),
            .Fruid = message.Sender ? message.Sender->Fruid() : QString(),
            .Date = message.Date,
            .Time = message.Time};
}

} // namespace Chess::Social
