#pragma once

#include "clans/screens/clan_screen_services.h"
#include "social/chat/chat_row.h"
#include "ui/framework/view/view_model.h"

namespace Chess::Clans {

struct ClanChatViewState {
    ClanListItem Details;
    /// Oldest first.
    std::vector<Social::ChatRow> MessageItems;
    bool IsLoading = true;
    /// The channel could not be joined, so nothing can be sent.
    bool HasFailed = false;
    VIEW_FIELDS(Details, MessageItems, IsLoading, HasFailed)
};

namespace ClanChatViewEffect {
struct ClearInput {};
using Any = std::variant<ClearInput>;
} // namespace ClanChatViewEffect

/// The chat of the player's clan, which it is handed as a `ClanPtr`, under the clan's details.
class ClanChatViewModel : public ViewModel<ClanChatViewState, ClanChatViewEffect::Any> {
    Q_OBJECT

public:
    explicit ClanChatViewModel(ClanScreenServices& services) : _services(services) {}

    Q_INVOKABLE void HandleChatMessageSent(const QString& text) { Forget(Send(text)); }
    Q_INVOKABLE void RequestClanInfo() { _services.ShowClanInfo({_clan}); }
    Q_INVOKABLE void RequestPlayerCard(const QString& fruid) { _services.ShowPlayerCard(fruid); }

private:
    ClanChatViewState InitState(const HandOver& data) override;
    void Init(const HandOver&) override;
    void Clear() override;

    Task<> ActivateChat();
    Task<> JoinChat();
    Task<> Send(QString text);
    Task<> UpdateClanXp();
    void OnMessageReceived(const Social::ChatMessage& message);
    void OnUserClansUpdate(const ClanList& clans);
    void ShowMessages();
    std::optional<Social::ChatRow> RowOf(const Social::ChatMessage& message) const;
    QString NicknameOf(const Accounts::User& user) const;

    ClanScreenServices& _services;
    ClanPtr _clan;
    Social::ChatPtr _chat;
};

} // namespace Chess::Clans
