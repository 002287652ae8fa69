/*
 * Keeps one conversation in step with its channel. A message from the history or the socket is
 * converted first, then goes to _messages or, if it arrives while the chat is inactive, to
 * _unreadMessages. Activate loads the history, moves the unread messages over and only then marks
 * the chat active. _knownIds holds the ids of what is in _messages, and keeps a message from being
 * listed twice.
 */
#include "social/chat/chat.h"

#include "account/current_error.h"
#include "account/signed_in/account.h"
#include "account/users/user_repository.h"
#include "core/analytics/user_activity.h"
#include "core/log/bool_text.h"
#include "core/log/log.h"
#include "online/service/service.h"
#include "social/chat/chats_repository.h"

// What players write is private: only ids go to the log.
namespace Chess::Social {

using namespace Online;

Chat::Chat(QString interlocutorId, QString channelId, ChatType type, ChatsRepository& repository,
           ChatServices& services)
    : InterlocutorId(std::move(interlocutorId)), ChannelId(std::move(channelId)), Type(type),
      _repository(repository), _services(services) {
    _listening =
        Observe(services.Socket.On(), &SocketRtsEvents::ReceivedChannelMessage,
                [this](const ChannelMessage& record) { Forget(HandleReceivedChannelMessage(record)); });
}

Task<> Chat::Activate(std::stop_token screen) {
    co_await LoadHistory();
    if (screen.stop_requested()) {
        co_return;
    }
    // Taking the list empties it, so the unread count drops to 0. If the history has just brought
    // m5 and m5 is also unread, Add drops the second one. No co_await may come between here and
    // setting _isActive, or a message arriving meanwhile would be left as unread in an open chat.
    for (const ChatMessage& message : std::exchange(_unreadMessages, {})) {
        Add(message);
    }
    Log::Info("Chat activated", this);
    _isActive = true;
    emit OnChatActivated();
}

void Chat::Deactivate() {
    Log::Info("Chat deactivated", this);
    _isActive = false;
    emit OnChatDeactivated();
}

Task<> Chat::SendMessage(QString text) {
    _services.Activity.FriendsChatMessage();
    Log::Info(Format("Sending chat message ({0})", ChannelId), this);
    try {
        co_await _services.OnlineService.Try(
            [=, this](SocketClient& socket, std::stop_token) {
                return socket.SendChatMessage(ChannelId, text);
            },
            Lifetime());
    } catch (const std::exception& error) {
        Log::Error(Format("Failed to send chat message ({0})", ChannelId), this);
        Log::RecordException(Format("SendMessage - {0}", error.what()));
        throw;
    }
}

void Chat::Leave() {
    Forget(_repository.LeaveChat(InterlocutorId));
}

Task<> Chat::LoadHistory() {
    // Set before the first await, so that another activation in the meantime doesn't load the
    // history again.
    if (std::exchange(_hasLoadedHistory, true)) {
        co_return;
    }
    try {
        const ChannelMessageList newestFirst = co_await _services.OnlineService.Try(
            [this](RtsClient& client, std::stop_token token) {
                return client.ListMessagesInChannel(ChannelId, token, HistoryMessagesCount);
            },
            Lifetime());
        for (const ChannelMessage& record : newestFirst.Messages) {
            // The records come newest first, so pushing each to the front turns 3, 2, 1 into 1, 2,
            // 3, ahead of anything already listed.
            if (const ChatMessage message = co_await Convert(record); TakeId(message)) {
                _messages.push_front(message);
            }
        }
    } catch (const std::exception&) {
        // Lets the next activation try again; messages already taken in are then skipped by their
        // ids.
        _hasLoadedHistory = false;
        Log::Error(Format("Could not load messages history: {0}", Accounts::CurrentError()), this);
    }
}

// The record is taken by value, since the coroutine may still be waiting for the sender when the
// signal's argument is gone.
Task<> Chat::HandleReceivedChannelMessage(ChannelMessage record) {
    // The socket's signal isn't limited to this channel, so each chat picks out its own messages.
    if (record.ChannelId != ChannelId) {
        Log::Info(Format("Received chat message: {0}: channel ids mismatch ({1} != {2}), skipping",
                         record.MessageId, record.ChannelId, ChannelId),
                  this);
        co_return;
    }
    Log::Info(Format("Processing received chat message: {0} (channel id: {1})", record.MessageId, ChannelId),
              this);
    const ChatMessage message = co_await Convert(record);
    Log::Info(Format("Chat {0} is active: {1}", ChannelId, BoolText(_isActive)), this);
    // Read after Convert, which may wait: the chat may have been opened or closed since the
    // message arrived.
    if (_isActive) {
        Add(message);
    } else if (!_knownIds.contains(message.MessageId) &&
               std::ranges::find(_unreadMessages, message.MessageId, &ChatMessage::MessageId) ==
                   _unreadMessages.end()) {
        // A message that is delivered again is not news.
        _unreadMessages.push_back(message);
    }
    emit OnMessageReceived(message);
}

Task<ChatMessage> Chat::Convert(ChannelMessage record) {
    const bool isOwn = record.SenderId == _services.Account.NakamaId();
    Accounts::UserPtr sender = co_await _services.Users.GetByNakamaId(record.SenderId);
    co_return ChatMessage::From(record, std::move(sender), isOwn, _services.Time.UtcNow());
}

// Records the id as it answers, so a caller that gets true has to list the message, or later
// copies would be dropped as known.
bool Chat::TakeId(const ChatMessage& message) {
    const bool isNew = !_knownIds.contains(message.MessageId);
    _knownIds.insert(message.MessageId);
    return isNew;
}

void Chat::Add(const ChatMessage& message) {
    if (TakeId(message)) {
        _messages.push_back(message);
    }
}

} // namespace Chess::Social
