#pragma once

#include "social/chat/chat_message.h"

#include <QObject>
#include <QSet>
#include <deque>

namespace Chess {
class UserActivity;
}
namespace Chess::Accounts {
class Account;
}
namespace Chess::Online {
class Service;
class SocketClient;
} // namespace Chess::Online

namespace Chess::Social {

class ChatsRepository;

/// The numbers are stored.
enum class ChatType { Friend = 0, Clan = 1 };

/// What every chat works with.
struct ChatServices {
    Online::Service& OnlineService;
    Online::SocketClient& Socket;
    Accounts::Account& Account;
    Accounts::UserRepository& Users;
    UserActivity& Activity;
    Clock& Time;
};

/// One conversation, with a friend or in a clan. Get it from `ChatsRepository`.
///
/// It is active while a screen shows it; otherwise what arrives waits as unread.
class Chat : public QObject, public LifetimeOwner {
    Q_OBJECT
public:
    static constexpr int HistoryMessagesCount = 100;

    Chat(QString interlocutorId, QString channelId, ChatType type, ChatsRepository& repository,
         ChatServices& services);

    /// Loads the history the first time, and takes the unread messages in. It never fails. If the token has
    /// stopped by then, the screen that asked is gone, and the chat stays inactive.
    Task<> Activate(std::stop_token screen = {});
    void Deactivate();

    /// Raises what `Service::Try` raises. The message is listed once the server sends it back.
    Task<> SendMessage(QString text);

    /// Leaves the channel, without waiting.
    void Leave();
    /// Stops listening to the channel.
    void Dispose() { disconnect(_listening); }

    /// The read messages, oldest first, each once.
    const std::deque<ChatMessage>& Messages() const { return _messages; }
    int UnreadMessagesCount() const { return int(_unreadMessages.size()); }
    int ReadMessagesCount() const { return int(_messages.size()); }
    int AllMessagesCount() const { return ReadMessagesCount() + UnreadMessagesCount(); }

    /// The friend's id at the game server, or the clan's.
    const QString InterlocutorId;
    const QString ChannelId;
    const ChatType Type;

signals:
    /// Active or not, and also for a message that was delivered before: show `Messages`, don't append.
    void OnMessageReceived(const Chess::Social::ChatMessage& message);
    void OnChatActivated();
    void OnChatDeactivated();

private:
    Task<> LoadHistory();
    Task<> HandleReceivedChannelMessage(Online::ChannelMessage record);
    Task<ChatMessage> Convert(Online::ChannelMessage record);
    /// False if the message has been taken in before.
    bool TakeId(const ChatMessage& message);
    void Add(const ChatMessage& message);

    ChatsRepository& _repository;
    ChatServices& _services;
    QMetaObject::Connection _listening;
    std::deque<ChatMessage> _messages;
    QSet<QString> _knownIds;
    std::vector<ChatMessage> _unreadMessages;
    bool _hasLoadedHistory = false;
    bool _isActive = false;
};

using ChatPtr = std::shared_ptr<Chat>;

} // namespace Chess::Social
