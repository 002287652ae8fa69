#pragma once

#include "social/friends/friend.h"
#include "social/notifications/notification_data.h"
#include "ui/framework/view/view_model.h"
#include "ui/kit/avatar/player_avatar_view_state.h"

#include <deque>

namespace Chess {
class AudioController;
class Clock;
class ContextInternal;
class LocalizationManager;
class UIManager;
} // namespace Chess

namespace Chess::Social {

class FriendsRepository;
class NakamaNotificationHandler;
class NotificationReactionController;

/// The card on screen. An empty text, and an avatar of 0, are left out.
struct NotificationPanelViewState {
    PlayerAvatarViewState AvatarViewState;
    QString Nickname;
    QString NotificationText;
    /// Only a card that asks for a decision has this button.
    QString PositiveActionText;
    bool IsInteractable = true;
    bool LoadingEnabled = false;
    VIEW_FIELDS(AvatarViewState, Nickname, NotificationText, PositiveActionText, IsInteractable,
                LoadingEnabled)
};

struct NotificationPanelViewEffect {
    struct FadeInBackground {};
    struct FadeOutBackground {};
    /// The card slides in, stays that long, and slides out.
    struct ShowNotification {
        int Milliseconds = 0;
        VIEW_FIELDS(Milliseconds)
    };
    /// The card stays until it is told to hide.
    struct KeepNotification {};
    struct HideNotification {};
    using Any = std::variant<FadeInBackground, FadeOutBackground, ShowNotification, KeepNotification,
                             HideNotification>;
};

/// Shows the server's notifications one at a time, over any screen. What arrives on a screen that forbids
/// them, such as an online game, is dropped.
class NotificationPanelViewModel
    : public ViewModel<NotificationPanelViewState, NotificationPanelViewEffect::Any> {
    Q_OBJECT
public:
    static constexpr auto Tag = "NotificationPanel";
    static constexpr std::chrono::seconds HideDelay{5};

    NotificationPanelViewModel(NakamaNotificationHandler& notificationHandler,
                               NotificationReactionController& reactionController, FriendsRepository& friends,
                               ContextInternal& contexts, UIManager& ui, AudioController& audio,
                               LocalizationManager& texts, Clock& clock);

    /// A card takes one answer. Closing one that only informs hides it.
    Q_INVOKABLE void RequestPositiveReaction() { Forget(React(true)); }
    Q_INVOKABLE void RequestNegativeReaction() { Forget(React(false)); }
    /// The card has slid out.
    Q_INVOKABLE void RequestNextNotificationProcessed();

private:
    NotificationPanelViewState InitState(const HandOver&) override { return {}; }
    void Init(const HandOver& data) override;
    void Clear() override;

    void HandleNotificationData(const NotificationData& notification);
    void HandleFriendAdded(const Friend& entry);
    void ShowNext();
    NotificationPanelViewState CardOf(const NotificationData& notification) const;
    std::chrono::milliseconds DisplayTimeOf(const NotificationData& notification) const;
    Task<> React(bool isPositive);

    NakamaNotificationHandler& _notificationHandler;
    NotificationReactionController& _reactionController;
    FriendsRepository& _friends;
    ContextInternal& _contexts;
    UIManager& _ui;
    AudioController& _audio;
    LocalizationManager& _texts;
    Clock& _clock;

    std::deque<NotificationData> _queue;
    /// Null while no card is on screen. Each showing has its own, which tells it from an equal one.
    std::shared_ptr<const NotificationData> _current;
    bool _notificationsEnabled = true;
};

} // namespace Chess::Social
