/*
 * Queues incoming notifications and shows them as cards, one after another. A notification that
 * passes the filter joins `_queue`; `ShowNext` moves the front one into `_current`, sets the state
 * and raises the effects that bring the card in. When the view reports through
 * `RequestNextNotificationProcessed` that the card has slid out, `_current` is freed and the next
 * card comes up, or the background fades. An answer, or a friend added meanwhile, only asks the
 * view to hide the card, so `_current` stays set until that report.
 */
#include "social/notifications/notification_panel_view_model.h"

#include "core/audio/audio_controller.h"
#include "core/log/log.h"
#include "core/texts/localization_manager.h"
#include "online/protocol/online_errors.h"
#include "social/bare_avatar.h"
#include "social/friends/friends_repository.h"
#include "social/notifications/notification_handler.h"
#include "social/notifications/notification_reactions.h"
#include "ui/framework/navigation/context_internal.h"
#include "ui/framework/popups/ui_manager.h"
#include "ui/kit/panels/error_panel_view_model.h"

namespace Chess::Social {

using Effects = NotificationPanelViewEffect;

namespace {

/// A clock that is far off must not keep a card up for days.
constexpr Duration LongestDisplayTime = 10min;

struct Card {
    enum class Form { Decision, AboutPlayer, TextOnly };

    // `Decision` gets an accept button and its answer goes to the reaction controller.
    // `AboutPlayer` shows name and avatar, but an answer merely hides it. `TextOnly` has no player
    // at all.
    Form Kind;
    /// The sender's name goes into its placeholder.
    const char* TextKey;
};

/// The answers to a challenge have no card: the matchmaking screen shows them.
const std::map<NotificationType, Card> Cards{
    {NotificationType::Invite, {Card::Form::Decision, "notification_add_friend_desc"}},
    {NotificationType::Challenge, {Card::Form::Decision, "notification_challenge_friend_desc"}},
    {NotificationType::InviteAccepted, {Card::Form::AboutPlayer, "notification_accepted_friend_request"}},
    {NotificationType::ClanUserKicked, {Card::Form::TextOnly, "notification_clans_member_kicked_title"}},
    {NotificationType::ClanModerationAccepted,
     {Card::Form::TextOnly, "notification_clans_clan_accepted_by_moderation_title"}},
    {NotificationType::ClanModerationRejected,
     {Card::Form::TextOnly, "notification_clans_clan_rejected_by_moderation_title"}},
};

/// A card about a player needs its sender: without one it would have no name, no avatar and nobody to answer.
bool CanBeShown(const NotificationData& notification) {
    // Refusing types without a card here is what lets `CardOf` and `React` call `Cards.at` without
    // a throw, and lets later code dereference `Sender` unchecked. A `ClanUserKicked` without a
    // sender passes; an `Invite` without one does not.
    const auto card = Cards.find(notification.Type);
    return card != Cards.end() && (notification.Sender || card->second.Kind == Card::Form::TextOnly);
}

} // namespace

NotificationPanelViewModel::NotificationPanelViewModel(NakamaNotificationHandler& notificationHandler,
                                                       NotificationReactionController& reactionController,
                                                       FriendsRepository& friends, ContextInternal& contexts,
                                                       UIManager& ui, AudioController& audio,
                                                       LocalizationManager& texts, Clock& clock)
    : _notificationHandler(notificationHandler), _reactionController(reactionController), _friends(friends),
      _contexts(contexts), _ui(ui), _audio(audio), _texts(texts), _clock(clock) {}

void NotificationPanelViewModel::Init(const HandOver&) {
    Observe(_notificationHandler, &NakamaNotificationHandler::OnNotificationReceived,
            [this](const NotificationData& notification) { HandleNotificationData(notification); });
    Observe(_friends, &FriendsRepository::OnFriendAdded,
            [this](const FriendPtr& entry) { HandleFriendAdded(*entry); });
    // Until this first fires, the flag keeps its initial true. It is checked only as a
    // notification arrives, so cards already queued still come up after a change of screen.
    Observe(_contexts, &ContextInternal::OnStateChange, [this](ContextStateBase*, ContextStateBase* next) {
        _notificationsEnabled = next->CanShowNotifications();
    });
}

void NotificationPanelViewModel::Clear() {
    _queue.clear();
    // An answer still under way then finds that `_current` is no longer its card, and raises no
    // effect.
    _current.reset();
    _ui.ClosePanel(ErrorPanelViewModel::Tag);
}

void NotificationPanelViewModel::RequestNextNotificationProcessed() {
    // Must be null when the queue is empty, or the next arrival would wait behind a card that is
    // gone.
    _current.reset();
    if (_queue.empty()) {
        RaiseEffect(Effects::FadeOutBackground{});
    } else {
        ShowNext();
    }
}

void NotificationPanelViewModel::HandleNotificationData(const NotificationData& notification) {
    if (!_notificationsEnabled || !CanBeShown(notification)) {
        return;
    }
    // Compares with the waiting cards only: one equal to the card on screen is queued and gets its
    // own showing.
    if (std::ranges::find(_queue, notification) == _queue.end()) {
        _queue.push_back(notification);
    }
    // With a card up, the new one just waits. If A is on screen when B and C come, they follow in
    // that order as each card slides out.
    if (!_current) {
        ShowNext();
    }
}

// Only a request that was accepted elsewhere goes. The news that a request was accepted makes the sender a
// friend too, and so would take down its own card as it comes; a challenge from a friend stays to be
// answered.
void NotificationPanelViewModel::HandleFriendAdded(const Friend& entry) {
    // `Sender` needs no check: `CanBeShown` lets no `Invite` through without one.
    if (_current && _current->Type == NotificationType::Invite && entry.IsFriend() &&
        _current->Sender->NakamaId() == entry.NakamaId()) {
        RaiseEffect(Effects::HideNotification{});
    }
}

void NotificationPanelViewModel::ShowNext() {
    // The queue must not be empty here. The new pointer gives this showing an identity, which
    // `React` compares after its wait.
    _current = std::make_shared<NotificationData>(std::move(_queue.front()));
    _queue.pop_front();
    _audio.PlaySound("notification");
    RaiseEffect(Effects::FadeInBackground{});
    // Set before the card is told to slide in, so that it comes with its own content. Replacing
    // the whole state also makes the buttons usable again and ends the loading left by the
    // previous answer.
    SetState(CardOf(*_current));
    RaiseEffect(Effects::ShowNotification{int(DisplayTimeOf(*_current).count())});
}

NotificationPanelViewState NotificationPanelViewModel::CardOf(const NotificationData& notification) const {
    const Card& card = Cards.at(notification.Type);
    if (card.Kind == Card::Form::TextOnly) {
        return {.NotificationText = _texts.Localize(card.TextKey)};
    }
    const QString& name = notification.Sender->Profile.Name();
    return {.AvatarViewState = BareAvatarOf(*notification.Sender),
            .Nickname = name,
            .NotificationText = _texts.Localize(card.TextKey, name),
            .PositiveActionText = card.Kind == Card::Form::Decision
                                      ? _texts.Localize("game_summary_draw_proposal_accept")
                                      : QString()};
}

// A challenge stays up until its invitation expires; other cards, and a challenge whose invitation
// can't be read, stay for `HideDelay`, which is 5000 ms.
Duration NotificationPanelViewModel::DisplayTimeOf(const NotificationData& notification) const {
    const auto invitation =
        notification.Type == NotificationType::Challenge ? notification.Invitation() : std::nullopt;
    if (!invitation) {
        return HideDelay;
    }
    const UtcTime expiresAt{std::chrono::seconds(invitation->InvitationTimeStamp)};
    // Expiry in 42 s gives 42000 ms, and one that seems an hour away gives 600000. An invitation
    // that expired 3 s ago gives 0 instead of a negative time.
    return std::clamp(expiresAt - _clock.UtcNow(), 0ms, LongestDisplayTime);
}

Task<> NotificationPanelViewModel::React(bool isPositive) {
    // This copy keeps the notification alive during the wait below, when `_current` may be reset
    // or replaced.
    const auto answered = _current;
    // The first answer clears `IsInteractable`, so a second press on the same card does nothing.
    if (!answered || !State().IsInteractable) {
        co_return;
    }
    Update([isPositive](auto& state) {
        state.IsInteractable = false;
        state.LoadingEnabled = isPositive;
    });
    if (isPositive) {
        // Accepting may outlast the display time, so the card is held until the work ends.
        // Declining leaves the countdown running.
        RaiseEffect(Effects::KeepNotification{});
    }

    try {
        if (Cards.at(answered->Type).Kind == Card::Form::Decision) {
            co_await _reactionController.React(*answered, isPositive, Lifetime());
        }
    } catch (const std::exception& error) {
        // The failure ends here and the card is still hidden below, so the player sees the error
        // panel but can't answer the same card again.
        Log::RecordException(error);
        const bool isOffline = dynamic_cast<const Online::NoInternetException*>(&error);
        _ui.ShowPanel(ErrorPanelViewModel::Tag,
                      _texts.Localize(isOffline ? "no_internet_desc" : "something_went_wrong_error"));
    }
    // Only the card that was answered goes: a later one, which came up after this one had timed out, would
    // otherwise vanish unanswered and unread.
    if (_current == answered) {
        RaiseEffect(Effects::HideNotification{});
    }
}

} // namespace Chess::Social
