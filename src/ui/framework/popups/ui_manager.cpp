#include "ui/framework/popups/ui_manager.h"

#include "core/log/log.h"

namespace Chess {
namespace {

void Run(const UIManager::Action& action) {
    if (action) {
        CallAndReport(action);
    }
}

} // namespace

UIManager::UIManager(ViewOpener& opener, BannerRequests& banner, Clock& clock)
    : _opener(opener), _banner(banner), _clock(clock) {}

void UIManager::ShowPanel(const QString& tag, HandOver data, Action onClose) {
    Log::Info([&] { return "Show panel = " + tag; });
    if (!IsOpen(tag)) {
        _panels.push_back({.Tag = tag,
                           .OnClose = std::move(onClose),
                           .View = _opener.Open(ViewLayer::Panels, tag, std::move(data))});
    }
}

void UIManager::ShowPanelFor(const LifetimeOwner& screen, const QString& tag, HandOver data, Action onClose) {
    const std::stop_token screenLifetime = screen.Lifetime();
    // A screen whose view is going shows nothing more.
    if (screenLifetime.stop_requested()) {
        return;
    }
    const bool isNew = !IsOpen(tag);
    ShowPanel(tag, std::move(data), std::move(onClose));
    if (isNew) {
        // Runs while the screen's view is taken apart, and destroys itself by closing the panel.
        _panels.back().ClosesWithScreen =
            std::make_unique<std::stop_callback<std::function<void()>>>(screenLifetime, [this, tag] {
                const QString closing = tag;
                ClosePanel(closing);
            });
    }
}

void UIManager::ClosePanel(const QString& tag) {
    if (IsOpen(tag)) {
        Log::Info([&] { return "Close panel = " + tag; });
        // A popup closed this way leaves the popups too: listed still, it would keep the overlay up and the
        // next popup waiting for a hide that never comes.
        Destroy(tag);
    }
}

void UIManager::ShowPopup(const QString& tag, HandOver data, Action onClose) {
    Log::Info([&] { return "Show panel = " + tag; });
    _opener.Check(tag);
    // Only a bare repeat of the popup on screen plays it again. One that brings its own data is another
    // question and waits its turn: showing the old texts to it would run its answers on a question never
    // asked.
    const bool isRepeat = data.IsEmpty() && !_popups.empty() && _popups.back().Tag == tag &&
                          !_popups.back().IsHiding && !_isClosingAll;
    if (!isRepeat) {
        _popups.push_back({.Tag = tag, .Data = std::move(data), .OnClose = std::move(onClose)});
    }
    // One that a close action asks for while everything closes, such as a board that its offer brings back,
    // would stand over the next screen: it is closed with the rest, unseen.
    if (_isClosingAll) {
        return;
    }
    if (_popups.size() == 1) {
        ShowFirstPopup();
    } else {
        HideFirstPopup();
    }
    emit _banner.HideBanner();
    emit PopupsChanged();
}

Task<> UIManager::ShowPopupAndWait(const QString& tag, HandOver data) {
    const Completion<> closed;
    ShowPopup(tag, std::move(data));
    Action& onClose = _popups.back().OnClose;
    onClose = [closed, earlier = onClose] {
        Run(earlier);
        closed.TrySetResult();
    };
    return closed.Wait();
}

void UIManager::ClosePopup(const QString& tag, Action onComplete) {
    if (!IsOpen(tag)) {
        Log::Error([&] { return "Panel " + tag + " must be created first!"; });
    } else if (tag == CurrentPopup()) {
        _popups.front().OnHidden.push_back(std::move(onComplete));
        HideFirstPopup();
    } else {
        // Not while a popup is up: nothing would hide the banner again over it.
        if (_popups.empty()) {
            emit _banner.ShowBannerAd();
        }
        Run(onComplete);
        Destroy(tag);
    }
}

void UIManager::CloseAllPopups() {
    _hiding.Stop();
    const bool isOutermost = !std::exchange(_isClosingAll, true);
    while (!_popups.empty()) {
        for (Panel& popup : std::exchange(_popups, {})) {
            popup.View.reset();
            Run(popup.OnClose);
        }
    }
    if (isOutermost) {
        _isClosingAll = false;
        emit PopupsChanged();
    }
}

bool UIManager::IsOpen(const QString& tag) const {
    const auto hasTag = [&](const Panel& panel) { return panel.Tag == tag; };
    return std::ranges::any_of(_panels, hasTag) || std::ranges::any_of(_popups, hasTag);
}

void UIManager::Abandon() {
    _hiding.Stop();
    std::exchange(_popups, {}).clear();
    std::exchange(_panels, {}).clear();
}

void UIManager::ShowFirstPopup() {
    Panel& popup = _popups.front();
    if (!popup.View) {
        popup.View = _opener.Open(ViewLayer::Popups, popup.Tag, std::move(popup.Data));
    }
    popup.View->Show();
}

void UIManager::HideFirstPopup() {
    Panel& popup = _popups.front();
    if (!popup.View || std::exchange(popup.IsHiding, true)) {
        return;
    }
    const bool isLast = _popups.size() == 1;
    _hiding = _clock.After(PopupHideDuration, [this] { FinishHiding(); });
    popup.View->Hide();
    // Not while another popup waits: nothing would hide the banner again over that one.
    if (isLast) {
        emit _banner.ShowBannerAd();
    }
}

void UIManager::FinishHiding() {
    const std::stop_token popup = _popups.front().View->Lifetime();
    for (const Action& onHidden : std::exchange(_popups.front().OnHidden, {})) {
        Run(onHidden);
    }
    // Unless one of those has closed everything.
    if (!popup.stop_requested()) {
        Destroy(_popups, _popups.begin());
    }
}

void UIManager::Destroy(const QString& tag) {
    for (std::list<Panel>* list : {&_panels, &_popups}) {
        if (const auto panel = std::ranges::find(*list, tag, &Panel::Tag); panel != list->end()) {
            Destroy(*list, panel);
            return;
        }
    }
}

void UIManager::Destroy(std::list<Panel>& list, std::list<Panel>::iterator panel) {
    Panel gone = std::move(*panel);
    list.erase(panel);
    if (gone.IsHiding) {
        _hiding.Stop();
    }
    if (!_popups.empty() && !_popups.front().View && !_isClosingAll) {
        ShowFirstPopup();
    }
    gone.View.reset();
    Run(gone.OnClose);
    emit PopupsChanged();
}

} // namespace Chess
