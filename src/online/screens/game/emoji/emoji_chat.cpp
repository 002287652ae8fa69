/*
 * Sends an emoji to the opponent as a mini chat message and shows those that arrive by push. Open
 * must come first: it stores the game id that outgoing messages carry and that incoming ones are
 * matched against, and it starts listening. Both directions end in ShowEmojiLocally, which emits
 * Shown with the icon and the side.
 */
#include "online/screens/game/emoji/emoji_chat.h"

#include "core/links/mini_chat_message.h"
#include "core/log/log.h"
#include "online/screens/game/emoji/emoji_provider.h"
#include "online/screens/game/game_screen_log.h"
#include "online/service/service.h"

namespace Chess::Online {

namespace {

constexpr auto EmojiContentType = "1";

} // namespace

void EmojiChat::Open(const QString& gameId) {
    _gameId = gameId;
    Observe(_push, &PushMessaging::MessageReceived,
            [this](const PushData& data) { OnFirebaseMessageReceived(data); });
}

void EmojiChat::Send(int emojiId) {
    ShowEmojiLocally(emojiId, true);
    Forget(SendEmojiToOpponent(emojiId));
}

void EmojiChat::ShowEmojiLocally(int emojiId, bool isPlayers) {
    if (const auto emoji = EmojiProvider::GetEmoji(emojiId)) {
        emit Shown(emoji->Icon(), isPlayers);
    } else {
        Log::Error(Format("Missing emoji with id: {0}", emojiId), GameScreenLogPrefix);
    }
}

Task<> EmojiChat::SendEmojiToOpponent(int emojiId) {
    // The game id is copied into the lambda, so the send keeps its game even if Open stores
    // another id meanwhile.
    const auto send = [gameId = _gameId, emojiId](ApiClient& api, std::stop_token token) {
        return api.SendMessage(gameId, QString::number(emojiId), token, "game", EmojiContentType);
    };
    try {
        co_await _onlineService.Try(send);
    } catch (const std::exception& error) {
        Log::Error(Format("Emoji was not sent to opponent because: {0}", error.what()), GameScreenLogPrefix);
    }
}

void EmojiChat::OnFirebaseMessageReceived(const PushData& data) {
    const MiniChatMessage message(data);
    if (!message.IsValid() || message.GameId != _gameId) {
        return Log::Error("Mini chat message is not valid", GameScreenLogPrefix);
    }
    bool isNumber = false;
    // toInt gives 0 for text that isn't a number, so the flag, not the value, decides.
    const int emojiId = message.Content.toInt(&isNumber);
    if (isNumber && message.ContentType == EmojiContentType) {
        ShowEmojiLocally(emojiId, false);
    }
}

} // namespace Chess::Online
