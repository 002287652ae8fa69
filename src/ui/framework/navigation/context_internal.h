#pragma once

#include "runtime/cancellation.h"
#include "runtime/services.h"
#include "ui/framework/navigation/context_state.h"

namespace Chess {

class BannerRequests;
class ContextBase;
class ContextInternal;
class LoadingSceneAnimation;
class SceneManager;
class UIManager;

/// Misuse of navigation.
class ContextException : public std::logic_error {
public:
    explicit ContextException(const QString& message) : std::logic_error(message.toStdString()) {}
};

/// Taken by a screen's flow before it awaits a reply or a pause: afterwards, whether that screen has gone, or
/// is being left, as for a friend's challenge accepted meanwhile. A popup or a navigation then would stand
/// over, or replace, the next screen. It holds what it needs, so it can be asked after the screen's objects
/// are gone.
class ScreenWatch {
public:
    ScreenWatch(const ContextInternal& navigation, std::stop_token screen)
        : _navigation(navigation), _screen(std::move(screen)) {}

    bool IsLeft() const;
    /// Only whether the screen's objects are gone.
    bool IsGone() const { return _screen.stop_requested(); }

private:
    const ContextInternal& _navigation;
    std::stop_token _screen;
};

/// The one navigation engine: the history of all contexts' screens, and the transitions between them.
/// Ask it where the player is; to go somewhere, use that screen's `Context`.
class ContextInternal : public QObject, public LifetimeOwner {
    Q_OBJECT

public:
    ContextInternal(Services& services, UIManager& ui, LoadingSceneAnimation& cover, SceneManager& scenes,
                    BannerRequests& banner);

    /// These are empty before the first transition.
    ContextStateBase* State() const { return _current.State.get(); }
    ContextBase* CurrentContext() const { return _current.Context; }
    const QString& PresentedScreenName() const { return _presentedScreenName; }
    /// True from the start of a change of screen until the scene being left is gone, or until the change is
    /// given up while its screen stays. A flow of that screen that resumes meanwhile, because its question
    /// was closed unanswered, a timer fired or an ad ended, must not ask, show or navigate: it would do so
    /// over the next screen.
    bool IsLeavingScreen() const { return _leaving != nullptr; }
    /// For a flow of the screen whose lifetime this is.
    ScreenWatch Watch(std::stop_token screen) const { return {*this, std::move(screen)}; }

    template <class TContext>
    bool IsActive() const {
        return dynamic_cast<TContext*>(_current.Context);
    }
    template <class TState>
    bool IsInState() const {
        return dynamic_cast<TState*>(State());
    }
    template <class TState>
    bool HistoryContains() const {
        return NewestIndexOf<TState>() >= 0;
    }
    /// For a module that lies below the state's own and can't name its type.
    bool HistoryContains(const QString& stateType) const { return History().contains(stateType); }
    template <class TContext>
    bool PreviousContextIs() const {
        return _history.size() >= 2 && dynamic_cast<TContext*>(_history.end()[-2].Context);
    }
    template <class TState>
    bool PreviousStateIs() const {
        return _history.size() >= 2 && dynamic_cast<TState*>(_history.end()[-2].State.get());
    }
    /// The type names of the states in the history, oldest first.
    QStringList History() const;

    /// Forgets the history, telling nobody: for when the window goes.
    void Abandon();

signals:
    /// At the start of every transition. The old state and context are null at the first.
    void OnStateChange(Chess::ContextStateBase* oldState, Chess::ContextStateBase* newState,
                       std::stop_token token);
    void OnContextChange(Chess::ContextBase* oldContext, Chess::ContextBase* newContext,
                         std::stop_token token);

private:
    friend class ContextBase;

    struct Entry {
        ContextBase* Context = nullptr;
        std::shared_ptr<ContextStateBase> State;
    };

    template <class TState>
    int NewestIndexOf() const {
        int index = int(_history.size()) - 1;
        while (index >= 0 && !dynamic_cast<TState*>(_history[index].State.get())) {
            --index;
        }
        return index;
    }

    /// `entriesKept` cuts the history down before the target is added; none keeps all of it.
    Task<> SetState(ContextBase* caller, Entry target, std::optional<std::size_t> entriesKept);
    Task<bool> Back(ContextBase* caller, int index);
    Task<bool> Exit(ContextBase* context);

    Task<bool> DoTransition(std::function<Task<bool>()> start);
    Task<bool> GoBackTo(ContextBase* caller, int index);
    Task<bool> Leave(ContextBase* context);
    Task<> AnnounceChange(ContextBase* caller, Entry target, std::stop_token token);
    void LeaveCurrentState(const ContextBase& requester);
    Task<> ChangeContext(ContextBase* previous, ContextBase* next, std::stop_token token);
    Task<> OpenScreen(ChessScreen screen);

    Services& _services;
    UIManager& _ui;
    LoadingSceneAnimation& _cover;
    SceneManager& _scenes;
    BannerRequests& _banner;
    std::vector<Entry> _history;
    Entry _current;
    QString _presentedScreenName;
    CancellationSource _transition;
    /// The state whose screen the newest change of screen is leaving.
    std::shared_ptr<ContextStateBase> _leaving;
    /// Going back and exiting run one at a time, and later callers share the result.
};

} // namespace Chess
