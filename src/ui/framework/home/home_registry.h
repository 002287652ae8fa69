#pragma once

#include "runtime/task.h"
#include "ui/framework/home/home_context_data.h"
#include "ui/framework/view/hand_over.h"

namespace Chess {

/// The column of event buttons on the menu. A button is a view of at most 210 × 210 units, given by its name;
/// `data` goes to its view model. A view is shown once: a second event of its kind is not shown, and its data
/// is not handed over, since the view model has taken the first one's.
class ILiveOpsButtons {
public:
    virtual void ShowFirst(const QString& view, HandOver data = {}) = 0;
    virtual void ShowLast(const QString& view, HandOver data = {}) = 0;

protected:
    ~ILiveOpsButtons() = default;
};

/// What the features put on the home screen. Each adds its share in its `Register…` function:
///
///     auto& home = services.Get<HomeRegistry>();
///     home.Tabs[NavigationBarTab::CLANS] = {"ClansView", [&] { return services.Get<Chats>().HasUnread(); }};
///     home.Roads[MenuRoad::Online] = [&] { services.Get<OnlineGameContext>().OpenRoomsScreen(); };
///
/// The button of a tab or a road that nobody has added is disabled.
class HomeRegistry : public QObject {
    Q_OBJECT

public:
    struct Tab {
        /// A `View` that fills the room above the navigation bar, and leaves the top `Theme.titleBarHeight`
        /// to the currency panel. It needs no backdrop, and observes its view model only while it is current.
        QString View;
        /// Asked once for each home screen.
        std::function<bool()> HasBadge;
    };
    enum class Road { Online, NewGame, Challenges };
    /// Shows the buttons of the events that are running. The list is good until the token stops.
    using LiveOpsSource = std::function<Task<>(ILiveOpsButtons& list, std::stop_token token)>;

    std::map<NavigationBarTab, Tab> Tabs;
    /// What the menu's three mode buttons do.
    std::map<Road, std::function<void()>> Roads;
    /// All start together for each home screen, in this order. One that fails shows nothing.
    std::vector<LiveOpsSource> LiveOpsSources;
    /// Shown with the home screen, which never closes them.
    QStringList Panels;
    /// Views that a road opens, read ahead a moment after the menu shows, so that their first opening is
    /// quick.
    QStringList ReadAhead;
    /// The cleared fields of all challenges, for the player's highlights. Progress must be loaded by then.
    std::function<int()> ShoesCount;

signals:
    /// Emit this when a page of the Book has been seen: its badge is the only one that follows changes.
    void BookPageSeen();
};

using MenuRoad = HomeRegistry::Road;

} // namespace Chess
