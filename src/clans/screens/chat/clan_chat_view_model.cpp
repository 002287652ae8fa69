/*
 * Runs the chat screen of one clan: it joins the channel, turns the chat's messages into rows and
 * sends the player's text. The clan comes in through InitState and is replaced whenever the
 * repository reports a new list. Messages about members coming or going trigger a forced listing,
 * whose update event flows back here and refreshes the clan's details. The same event retries the
 * channel if it was not joined before.
 */
#include "clans/screens/chat/clan_chat_view_model.h"

#include "clans/model/clans_repository.h"
#include "core/analytics/user_activity.h"
#include "core/countries/countries.h"
#include "core/texts/localization_manager.h"
#include "online/protocol/clan_records.h"
#include "online/protocol/online_errors.h"
#include "ui/kit/panels/scoped_loading_panel.h"

namespace Chess::Clans {

using Online::ClanMessageType;
using namespace Social;

namespace {

/// Null unless a member came or went.
const char* EventTextKeyOf(const ChatMessage& message) {
    switch (ClanMessageType(message.Code)) {
    case ClanMessageType::JoinClanChatMessage:
        return "clan_user_join";
    case ClanMessageType::LeaveClanChatMessage:
        return "clan_user_leave";
    case ClanMessageType::UserKickedClanChatMessage:
        return "clan_user_kicked";
    default:
        return nullptr;
    }
}

} // namespace

// The clan must be set here, before Init starts the chat with it; without one the screen can't
// open and this throws.
ClanChatViewState ClanChatViewModel::InitState(const HandOver& data) {
    _clan = data.Or(ClanPtr());
    if (!_clan) {
        throw std::invalid_argument("Clan data is null. Use BundleRegistry to pass data here");
    }
    return {.Details = _services.ItemOf(*_clan)};
}

void ClanChatViewModel::Init(const HandOver&) {
    Observe(_services.Repository, &ClansRepository::OnUserClansUpdate,
            [this](const ClanList& clans) { OnUserClansUpdate(clans); });
    Forget(ActivateChat());
}

void ClanChatViewModel::Clear() {
    // The member is emptied before the chat is deactivated, so nothing reached from that call
    // still finds it here.
    if (const ChatPtr chat = std::exchange(_chat, nullptr)) {
        chat->Deactivate();
    }
    _clan.reset();
}

// Only the first attempt shows the loading panel; the retry from OnUserClansUpdate calls JoinChat
// directly.
Task<> ClanChatViewModel::ActivateChat() {
    const ScopedLoadingPanel loading(_services.Ui);
    co_await JoinChat();
}

Task<> ClanChatViewModel::JoinChat() {
    // Also a guard: while this is set, OnUserClansUpdate does not start a second join.
    Update([](auto& state) { state.IsLoading = true; });
    // A copy, because a clan update or Clear can change the member while this is suspended.
    const ClanPtr clan = _clan;
    _chat = co_await clan->JoinChat(Lifetime());
    // A null chat is not an error here: it ends in HasFailed, and a later clan update may try
    // again. The messages already there are shown first, then new ones are observed.
    if (const ChatPtr chat = _chat) {
        co_await chat->Activate(Lifetime());
        ShowMessages();
        Observe(*chat, &Chat::OnMessageReceived,
                [this](const ChatMessage& message) { OnMessageReceived(message); });
    }
    Update([this](auto& state) {
        state.IsLoading = false;
        state.HasFailed = !_chat;
    });
}

Task<> ClanChatViewModel::Send(QString text) {
    const ChatPtr chat = _chat;
    // An empty text or a chat that is not joined is ignored without a message.
    if (text.isEmpty() || !chat) {
        co_return;
    }
    try {
        co_await chat->SendMessage(text);
        _services.Activity.ClanChatMessage();
        // Raised only after the send succeeded, so a failed text can be sent again.
        RaiseEffect(ClanChatViewEffect::ClearInput{});
    } catch (const Online::NoInternetException&) {
        _services.ShowNoInternet();
    } catch (const Online::OnlineOperationException&) {
        // The chat has logged and reported it, and the text stays in the input.
    }
}

void ClanChatViewModel::OnMessageReceived(const ChatMessage& message) {
    // The rows are built again from the chat's list rather than appended: the chat also reports a message
    // that the channel delivers a second time, and keeps it only once.
    ShowMessages();
    // Only a change of members asks the server for the clan again; an ordinary message just
    // redraws the rows.
    if (EventTextKeyOf(message)) {
        Forget(UpdateClanXp());
    }
}

Task<> ClanChatViewModel::UpdateClanXp() {
    const ScopedLoadingPanel loading(_services.Ui);
    // The result is not used: the listing emits OnUserClansUpdate, and that handler refreshes the
    // details.
    co_await _services.Repository.ListUserClans(true, Lifetime());
}

void ClanChatViewModel::OnUserClansUpdate(const ClanList& clans) {
    // Leaving a clan emits an empty list, and the screen then keeps the clan it has.
    if (clans.empty()) {
        return;
    }
    _clan = clans.front();
    Update([this](auto& state) { state.Details = _services.ItemOf(*_clan); });
    // The channel lets in a request to join only once it is accepted, and then the panel stays, so the chat
    // is tried again here, quietly, as the panel may be out of sight.
    if (!_chat && !State().IsLoading && _clan->MembershipState != ClanMembershipState::Request) {
        Forget(JoinChat());
    }
}

// Needs a joined chat, as it reads the member without a check.
void ClanChatViewModel::ShowMessages() {
    Update([this](auto& state) {
        state.MessageItems.clear();
        for (const ChatMessage& message : _chat->Messages()) {
            if (const auto row = RowOf(message)) {
                state.MessageItems.push_back(*row);
            }
        }
    });
}

// Gives no row for a code that is neither a member event nor a chat message, and ShowMessages
// skips it. A missing sender leaves an event's nickname empty and a chat row as ChatRow::Of made
// it.
std::optional<ChatRow> ClanChatViewModel::RowOf(const ChatMessage& message) const {
    const Accounts::UserPtr& sender = message.Sender;
    if (const char* key = EventTextKeyOf(message)) {
        return ChatRow{.Id = message.MessageId,
                       .Kind = ChatRowKind::Event,
                       .Text = _services.Texts.Localize(key),
                       .Nickname = sender ? sender->Profile.Name() : QString()};
    }
    if (ClanMessageType(message.Code) != ClanMessageType::ChatMessage) {
        return std::nullopt;
    }
    ChatRow row = ChatRow::Of(message);
    if (sender) {
        row.Nickname = NicknameOf(*sender);
        row.Avatar.CountryFlag = _services.Flags.GetFlag(sender->Profile.CountryCode()).toString();
    }
    return row;
}

QString ClanChatViewModel::NicknameOf(const Accounts::User& user) const {
    // Compared by id, since the owner and the sender may be different objects for the same user.
    // With no known owner, everyone gets the plain name.
    const Accounts::UserPtr& leader = _clan->Owner().User;
    return leader && leader->NakamaId() == user.NakamaId()
               ? Format("{0} - {1}", user.Profile.Name(), _services.Texts.Localize("clan_role_superadmin"))
               : user.Profile.Name();
}

} // namespace Chess::Clans
