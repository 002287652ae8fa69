#pragma once

#include "platform/push_messaging.h"
#include "runtime/task.h"

namespace Chess::Online {

class Service;

/// Carries emoji between the two players of a game: out by request, in by push.
class EmojiChat : public QObject, public LifetimeOwner {
    Q_OBJECT

public:
    EmojiChat(Service& onlineService, PushMessaging& push) : _onlineService(onlineService), _push(push) {}

    void Open(const QString& gameId);
    void Close() { RenewLifetime(); }
    /// Shows it on the player's side at once. A failure to send is only logged.
    void Send(int emojiId);

signals:
    void Shown(const QString& icon, bool isPlayers);

private:
    void ShowEmojiLocally(int emojiId, bool isPlayers);
    Task<> SendEmojiToOpponent(int emojiId);
    void OnFirebaseMessageReceived(const PushData& data);

    Service& _onlineService;
    PushMessaging& _push;
    QString _gameId;
};

} // namespace Chess::Online
