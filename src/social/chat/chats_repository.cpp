/*
 * Keeps the joined chats in memory and their channel ids and types in two stored maps, all three
 * keyed by the interlocutor's id. Each connection sends the stored ids through JoinChat again,
 * which registers a chat on success and drops it from memory and storage if the target is refused
 * as invalid. LeaveChat does the same removal once the leave call has returned, and Cleanup starts
 * it for chats that are no longer wanted. Clearing the repository empties the memory map alone.
 */
#include "social/chat/chats_repository.h"

#include "account/current_error.h"
#include "account/signed_in/account.h"
#include "core/log/log.h"
#include "core/player/storages.h"
#include "online/service/service.h"

namespace Chess::Social {

using namespace Online;

namespace {

const char* NameOf(ChatType type) {
    return type == ChatType::Clan ? "Clan" : "Friend";
}

// The refusal is recognised by its text, so the constant has to remain a part of the message that
// the socket error carries.
bool IsInvalidTarget(const std::exception_ptr& error) {
    const auto refusal = ErrorAs<WebSocketException>(CauseOf(error));
    return refusal && QString(refusal->what()).contains(SocketErrorText::InvalidChannelTarget);
}

} // namespace

ChatsRepository::ChatsRepository(ChatServices& services, PrefsStorage& prefs)
    : _services(services), _prefs(prefs) {
    services.Account.RegisterClearableOnDelete(*this);
    Observe(services.OnlineService, &Service::OnConnected, [this] { Load(); });
}

Task<ChatPtr> ChatsRepository::JoinChat(QString interlocutorId, ChatType type, std::stop_token token) {
    Log::Info(Format("Join chat: {0}, {1}", interlocutorId, NameOf(type)), this);
    // Taken before the wait, so that a failed join has something to answer.
    const ChatPtr before = Find(interlocutorId);
    try {
        const QString channelId = co_await _services.OnlineService.Try(
            [=](SocketClient& socket, std::stop_token) {
                return type == ChatType::Clan ? socket.JoinClanChat(interlocutorId)
                                              : socket.JoinChat(interlocutorId);
            },
            token);
        Log::Info(Format("Joined chat: {0}, {1} => channel id: {2}", interlocutorId, NameOf(type), channelId),
                  this);
        // Looked up anew, since another join may have made the chat meanwhile.
        if (!Find(interlocutorId)) {
            // A rejoin after a reconnect keeps the Chat already in the map, so whoever observes
            // that object stays connected to it.
            RegisterJoinedChannel(std::make_shared<Chat>(interlocutorId, channelId, type, *this, _services));
        }
        co_return Find(interlocutorId);
    } catch (const std::exception&) {
        if (IsInvalidTarget(std::current_exception())) {
            Log::Warning(Format("Error joining chat with deleted interlocutor: {0} => unregistering chat",
                                interlocutorId),
                         this);
            UnregisterJoinedChannel(interlocutorId);
        } else {
            Log::Error(Format("Error joining chat: {0}", Accounts::CurrentError()), this);
        }
    }
    co_return before;
}

Task<> ChatsRepository::LeaveChat(QString interlocutorId) {
    if (const ChatPtr chat = Find(interlocutorId)) {
        co_await _services.OnlineService.Try(
            [channelId = chat->ChannelId](SocketClient& socket, std::stop_token) {
                return socket.LeaveChat(channelId);
            });
        // The local pointer keeps the chat alive once the map has let go of it, so Dispose still
        // has an object to work on.
        UnregisterJoinedChannel(interlocutorId);
        chat->Dispose();
    }
}

void ChatsRepository::Cleanup(const QStringList& validIds, ChatType type) {
    Log::Info(Format("Cleaning up unused chats ({0})", NameOf(type)), this);
    // QMap::values() makes a new list, so the map may lose entries during the loop without
    // upsetting it.
    for (const ChatPtr& chat : _interlocutorToChat.values()) {
        if (chat->Type == type && !validIds.contains(chat->InterlocutorId)) {
            Log::Info(Format("Removing unused chat: {0} ({1})", chat->InterlocutorId, NameOf(type)), this);
            chat->Leave();
        }
    }
}

bool ChatsRepository::HasUnreadMessages(ChatType type) const {
    // Iterating a QMap yields its values, so the lambda gets chats and not ids.
    return std::ranges::any_of(_interlocutorToChat, [type](const ChatPtr& chat) {
        return chat->Type == type && chat->UnreadMessagesCount() > 0;
    });
}

void ChatsRepository::Load() {
    const auto types = _prefs.JoinedChatChannelsTypes.Value();
    for (const auto& [id, channelId] : _prefs.JoinedChatChannels.Value()) {
        // An id stored without a type is joined as a friend's. The joins are not awaited here.
        Forget(JoinChat(id, ChatType(types.ValueOr(id, int(ChatType::Friend)))));
    }
}

void ChatsRepository::RegisterJoinedChannel(const ChatPtr& chat) {
    const QString& id = chat->InterlocutorId;
    if (!_prefs.JoinedChatChannels.Value().contains(id)) {
        _prefs.JoinedChatChannels.Update([&](auto& channels) { channels[id] = chat->ChannelId; });
    }
    // Checked apart from the channel id, so an id that was stored without a type gains one at its
    // next successful join.
    if (!_prefs.JoinedChatChannelsTypes.Value().contains(id)) {
        _prefs.JoinedChatChannelsTypes.Update([&](auto& types) { types[id] = int(chat->Type); });
    }
    _interlocutorToChat.insert(id, chat);
}

// A refused rejoin can bring an id here that is stored but has no chat in the map yet.
void ChatsRepository::UnregisterJoinedChannel(const QString& interlocutorId) {
    const auto erase = [&](auto& stored) { stored.erase(interlocutorId); };
    _prefs.JoinedChatChannels.Update(erase);
    _prefs.JoinedChatChannelsTypes.Update(erase);
    _interlocutorToChat.remove(interlocutorId);
}

} // namespace Chess::Social
