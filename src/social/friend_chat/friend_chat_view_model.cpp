/*
 * Runs the panel with one friend's conversation. InitState takes the friend from the hand-over,
 * then Init starts the observers and opens the chat without waiting for it. Every received message
 * rebuilds all rows from the chat, and Send clears the input only after the chat has taken the
 * text.
 */
#include "social/friend_chat/friend_chat_view_model.h"

#include "online/protocol/online_errors.h"
#include "social/chat/chats_repository.h"
#include "ui/framework/navigation/context_internal.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Social {

FriendChatViewState FriendChatViewModel::InitState(const HandOver& data) {
    _friend = data.As<FriendPtr>();
    return {.FriendName = _friend->Profile.Name(), .Status = _friend->Status()};
}

void FriendChatViewModel::Init(const HandOver&) {
    Observe(*_friend, &Friend::OnStatusChanged,
            [this] { Update([this](auto& state) { state.Status = _friend->Status(); }); });
    // A panel outlasts the screen below it, and an accepted challenge leaves that screen.
    Observe(_contexts, &ContextInternal::OnStateChange, [this] { RequestHideChat(); });
    Forget(Open());
}

void FriendChatViewModel::Clear() {
    // The field is emptied first, so whatever Deactivate sets off finds no chat here. It is null
    // already if the join failed or has not finished.
    if (const ChatPtr chat = std::exchange(_chat, {})) {
        chat->Deactivate();
    }
    _friend.reset();
    _textBeingSent.clear();
}

void FriendChatViewModel::RequestHideChat() {
    _ui.ClosePanel(Tag);
}

Task<> FriendChatViewModel::Open() {
    _chat = co_await _chats.JoinChat(_friend->NakamaId(), ChatType::Friend, Lifetime());
    if (_chat) {
        co_await _chat->Activate(Lifetime());
        Observe(*_chat, &Chat::OnMessageReceived, [this] { ShowMessages(); });
        // Messages that arrived before the observer was set have drawn nothing, so the first rows
        // are built by a direct call.
        ShowMessages();
    }
    Update([this](auto& state) {
        state.IsLoading = false;
        // Said, since a chat that could not be joined would otherwise be a field whose messages go nowhere.
        state.HasFailed = !_chat;
    });
}

void FriendChatViewModel::ShowMessages() {
    Update([this](auto& state) {
        state.Messages.clear();
        std::ranges::transform(_chat->Messages(), std::back_inserter(state.Messages), &ChatRow::Of);
    });
}

Task<> FriendChatViewModel::Send(QString text) {
    // Equal text is dropped only while the first is on its way; afterwards "ok" can follow "ok".
    if (!_chat || text.isEmpty() || text == _textBeingSent) {
        co_return;
    }
    _textBeingSent = text;
    try {
        co_await _chat->SendMessage(text);
        RaiseEffect(FriendChatViewEffect::ClearInput{});
    } catch (const Online::NoInternetException&) {
        emit OnMessageSendAttemptWithNoInternet();
    } catch (const std::exception&) {
        // The chat has reported it.
    }
    // Both handlers fall through to here, so a text that failed can be tried again.
    _textBeingSent.clear();
}

} // namespace Chess::Social
