#pragma once

#include "social/chat/chat.h"
#include "social/chat/chat_row.h"
#include "social/friends/friend.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class ContextInternal;
class UIManager;
} // namespace Chess

namespace Chess::Social {

struct FriendChatViewState {
    QString FriendName;
    OnlineStatus Status = OnlineStatus::Offline;
    std::vector<ChatRow> Messages;
    bool IsLoading = true;
    bool HasFailed = false;
    VIEW_FIELDS(FriendName, Status, Messages, IsLoading, HasFailed)
};

struct FriendChatViewEffect {
    struct ClearInput {};
    using Any = std::variant<ClearInput>;
};

/// The conversation with one friend: `ui.ShowPanel(FriendChatViewModel::Tag, FriendPtr)`.
class FriendChatViewModel : public ViewModel<FriendChatViewState, FriendChatViewEffect::Any> {
    Q_OBJECT
public:
    static constexpr auto Tag = "FriendChatView";

    FriendChatViewModel(ChatsRepository& chats, ContextInternal& contexts, UIManager& ui)
        : _chats(chats), _contexts(contexts), _ui(ui) {}

    /// The input is cleared once the text is sent, and not if sending fails.
    Q_INVOKABLE void HandleMessageSent(const QString& text) { Forget(Send(text)); }
    Q_INVOKABLE void RequestHideChat();

signals:
    void OnMessageSendAttemptWithNoInternet();

private:
    FriendChatViewState InitState(const HandOver& data) override;
    void Init(const HandOver& data) override;
    void Clear() override;

    Task<> Open();
    void ShowMessages();
    Task<> Send(QString text);

    ChatsRepository& _chats;
    ContextInternal& _contexts;
    UIManager& _ui;
    FriendPtr _friend;
    ChatPtr _chat;
    /// On its way and still in the input, where a second Enter would send it again.
    QString _textBeingSent;
};

} // namespace Chess::Social
