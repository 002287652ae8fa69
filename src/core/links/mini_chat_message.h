#pragma once

#include "platform/push_messaging.h"

namespace Chess {

/// A line or an emoji that the opponent sent during a game, as it arrives by push.
struct MiniChatMessage {
    explicit MiniChatMessage(const PushData& data)
        : GameId(data.value("room_id")), Context(data.value("context")),
          ContentType(data.value("content_type")), Content(data.value("content")) {}

    bool IsValid() const {
        return Context == "game" && !GameId.isEmpty() && !Content.isEmpty() && !ContentType.isEmpty();
    }

    QString GameId;
    QString Context;
    QString ContentType;
    QString Content;
};

} // namespace Chess
