#pragma once

#include "runtime/clock.h"
#include "ui/framework/popups/banner_requests.h"
#include "ui/framework/window/view_opener.h"

#include <list>
#include <stop_token>

namespace Chess {

/// Shows panels and popups over the scene, by the name of their view, which is also their tag.
///
/// `data` goes to the view's view model; put the opener's handlers in it. `onClose` runs once the view is
/// gone, whatever closed it.
class UIManager : public QObject, public LifetimeOwner {
    Q_OBJECT
    Q_PROPERTY(bool isOverlayVisible READ IsOverlayVisible NOTIFY PopupsChanged)

public:
    using Action = std::function<void()>;

    static constexpr Duration PopupHideDuration = 450ms;

    UIManager(ViewOpener& opener, BannerRequests& banner, Clock& clock);

    /// A panel stays, across scenes, until it is closed. Showing it again changes nothing.
    void ShowPanel(const QString& tag, HandOver data = {}, Action onClose = {});
    /// The same, for a panel that belongs to the screen: it closes when that screen's view goes.
    void ShowPanelFor(const LifetimeOwner& screen, const QString& tag, HandOver data = {},
                      Action onClose = {});
    void ClosePanel(const QString& tag);

    /// One popup is on screen at a time: this one appears when the one before it has hidden. If it is on
    /// screen already it plays its entrance again, or, given new data, is replaced by a new one.
    void ShowPopup(const QString& tag, HandOver data = {}, Action onClose = {});
    /// The same, done when the popup is gone.
    Task<> ShowPopupAndWait(const QString& tag, HandOver data = {});
    /// `onComplete` runs when it has hidden.
    void ClosePopup(const QString& tag, Action onComplete = {});
    /// At once, with no animation. A popup that a close action asks for meanwhile is never shown: its own
    /// `onClose` runs with the others.
    void CloseAllPopups();

    /// True for a panel or a popup from when it is asked for until it is gone.
    bool IsOpen(const QString& tag) const;
    /// The tag of the popup on screen, hiding or not; empty if there is none.
    QString CurrentPopup() const { return _popups.empty() ? QString() : _popups.front().Tag; }
    bool IsOverlayVisible() const { return !_popups.empty(); }

    /// Removes every view and tells nobody: for when the window goes.
    void Abandon();

signals:
    void PopupsChanged();

private:
    struct Panel {
        QString Tag;
        HandOver Data;
        Action OnClose;
        std::unique_ptr<OpenedView> View;
        std::vector<Action> OnHidden;
        bool IsHiding = false;
        std::unique_ptr<std::stop_callback<std::function<void()>>> ClosesWithScreen;
    };

    void ShowFirstPopup();
    void HideFirstPopup();
    void FinishHiding();
    /// Without a line in the log: only `ClosePanel` writes one.
    void Destroy(const QString& tag);
    void Destroy(std::list<Panel>& list, std::list<Panel>::iterator panel);

    ViewOpener& _opener;
    BannerRequests& _banner;
    Clock& _clock;
    std::list<Panel> _panels;
    /// The first is on screen; the others wait for their turn.
    std::list<Panel> _popups;
    Timer _hiding;
    bool _isClosingAll = false;
};

} // namespace Chess
