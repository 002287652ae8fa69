#pragma once

#include "account/clearable.h"
#include "social/chat/chat.h"

namespace Chess {
struct PrefsStorage;
}

namespace Chess::Social {

/// All chats of the signed-in player, one for each friend or clan. It stores which channels are joined, and
/// joins them again at every connection.
class ChatsRepository final : public LifetimeOwner, private Accounts::IClearable {
public:
    ChatsRepository(ChatServices& services, PrefsStorage& prefs);

    /// Takes a friend's id at the game server, or a clan's. It never fails: after an error it answers the
    /// chat that was there before, or null.
    Task<ChatPtr> JoinChat(QString interlocutorId, ChatType type, std::stop_token token = {});

    /// If leaving fails, the chat stays.
    Task<> LeaveChat(QString interlocutorId);

    /// Starts leaving every chat of that type whose interlocutor is not listed.
    void Cleanup(const QStringList& validIds, ChatType type);

    bool HasUnreadMessages(ChatType type) const;

private:
    void Load();
    ChatPtr Find(const QString& interlocutorId) const { return _interlocutorToChat.value(interlocutorId); }
    void RegisterJoinedChannel(const ChatPtr& chat);
    void UnregisterJoinedChannel(const QString& interlocutorId);
    void Clear() override { _interlocutorToChat.clear(); }

    ChatServices& _services;
    PrefsStorage& _prefs;
    QMap<QString, ChatPtr> _interlocutorToChat;
};

} // namespace Chess::Social
