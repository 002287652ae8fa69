#pragma once

#include "ui/framework/navigation/context_internal.h"

namespace Chess {

/// What all contexts share, whatever their data. Derive from `Context`.
///
/// The tasks here are done when the new scene is loaded, by which time the view model that asked is usually
/// cleared; `Forget` them.
class ContextBase : public LifetimeOwner {
public:
    explicit ContextBase(ContextInternal& navigation) : _navigation(navigation) {}
    virtual ~ContextBase() = default;

    ContextInternal& Navigation() const { return _navigation; }
    bool IsActive() const { return _navigation.CurrentContext() == this; }

    /// Goes to the screen before this one, whichever context it belongs to. False if there is none.
    Task<bool> Back();

    /// Goes to the newest screen of the given type in the history. False if there is none.
    template <class TState>
    Task<bool> Back() {
        return BackTo(_navigation.NewestIndexOf<TState>(), TypeName<TState>());
    }

    /// Goes back to the newest screen of another context, or calls `OnExit` if there is none.
    /// Raises `ContextException` unless this context is the current one.
    Task<bool> Exit() { return _navigation.Exit(this); }

protected:
    /// Awaited when a transition brings the player here from another context, and when one takes them away.
    virtual Task<> OnEnter(std::stop_token /*token*/) { return CompletedTask(); }
    virtual Task<> OnLeave() { return CompletedTask(); }
    /// Opens another context's screen, since the history has none to go back to.
    virtual void OnExit() = 0;
    /// Awaited at the start of each transition that this context asks for.
    virtual Task<> OnChangeState(std::stop_token /*token*/) { return CompletedTask(); }

private:
    friend class ContextInternal;
    template <class>
    friend class Context;

    Services& StateServices() const { return _navigation._services; }
    Task<> Enter(std::shared_ptr<ContextStateBase> state, bool clearHistory);
    Task<bool> BackTo(int index, const QString& stateType);
    void LogSameState() const;

    ContextInternal& _navigation;
};

/// The screens of one feature. A context is a service with one `Open…Screen` function for each.
template <class TData>
class Context : public ContextBase {
public:
    using ContextBase::ContextBase;

    /// The current state; null while the player is in another context, or nowhere yet. A flow that resumes
    /// after the player has left its context, as after an ad or a reply, reads null here rather than failing.
    ContextState<TData>* State() const { return dynamic_cast<ContextState<TData>*>(Navigation().State()); }
    /// The current state's data, or the default when `State` is null.
    TData Data() const { return State() ? State()->Data() : TData{}; }

protected:
    /// Opens a screen. If the current one is a `TState` already, only its data is replaced.
    template <class TState>
    Task<> SetState(TData data = {}, bool clearHistory = false) {
        if (auto* current = dynamic_cast<TState*>(Navigation().State())) {
            LogSameState();
            current->Update(std::move(data));
            return CompletedTask();
        }
        std::shared_ptr<TState> state = StateServices().template Make<TState>();
        state->Initialize(std::move(data));
        return Enter(std::move(state), clearHistory);
    }
};

} // namespace Chess
