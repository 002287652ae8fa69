#pragma once

#include "runtime/task.h"
#include "ui/framework/view/hand_over.h"
#include "ui/framework/view/view_value.h"

#include <QScopeGuard>

#include <functional>

namespace Chess {

/// What views know of a view model, whatever its state and effects. Derive from `ViewModel`.
class ViewModelBase : public QObject, public LifetimeOwner {
    Q_OBJECT

public:
    /// True from when a view first observes it until that view is destroyed.
    bool IsInitialized() const { return _isInitialized; }

    /// The state that was announced last.
    virtual QVariant StateForView() const = 0;

signals:
    void OnStateChanged();
    /// The effect as `ToViewValue` gives it, with its name as `Type`.
    void OnEffectAppeared(const QVariantMap& effect);

protected:
    /// `Observe`, and the handler hears at once the value that `current` gives the sender now, if it gives
    /// one (an optional). A view inside another is complete before that one is, so what the inner view's
    /// model announces as it starts comes before the outer one's `Init` can listen for it.
    template <class Sender, class Signal, class Current, class Handler>
    QMetaObject::Connection ObserveCurrent(const Sender& sender, Signal signal, Current current,
                                           Handler handler) {
        auto connection = Observe(sender, signal, handler);
        if (const auto& value = std::invoke(current, sender)) {
            std::invoke(handler, *value);
        }
        return connection;
    }

    /// Starts loads and observations. The view is complete and shows the first state by now.
    virtual void Init(const HandOver& /*data*/) {}
    /// Runs in place of `InitState` and `Init` when a view observes it while it is initialised.
    virtual void Reload() {}
    /// The view is gone. Coroutines and `Observe`d signals end by themselves: stop timers and drop data here.
    virtual void Clear() {}

private:
    friend class ViewBinding;

    virtual void ResetState(const HandOver& data) = 0;
    /// Hands on, or drops, the effects raised while the first state was built, before any view observed.
    virtual void ReleaseHeldEffects(bool deliver) = 0;

    bool _isInitialized = false;
};

/// The rules of a screen. It is a service: it outlives its views, and is initialised anew for each opening.
///
/// `TState` is a plain struct with `VIEW_FIELDS`, `TEffect` a `std::variant` of such structs. What the player
/// does arrives through `Q_INVOKABLE` functions; what those throw is reported and never reaches QML.
template <class TState, class TEffect = std::variant<std::monostate>>
class ViewModel : public ViewModelBase {
public:
    using Effect = TEffect;

    /// While a new state is being announced, this is still the old one.
    const TState& State() const { return _state; }

    QVariant StateForView() const final { return ToViewValue(Latest()); }

    /// Hears effects as their own types, until the context is destroyed.
    void ObserveEffects(const QObject& context, std::function<void(const TEffect&)> observer) {
        connect(this, &ViewModelBase::OnEffectAppeared, &context,
                [this, observer = std::move(observer)] { observer(*_raised); });
    }

protected:
    /// The first state of an opening, from the data that the opener handed over.
    virtual TState InitState(const HandOver& data) = 0;
    /// Override to keep equal states from being announced.
    virtual bool AreStatesTheSame(const TState& /*oldState*/, const TState& /*newState*/) const {
        return false;
    }

    void SetState(TState state) {
        const bool isNews = !AreStatesTheSame(Latest(), state);
        _announced = std::move(state);
        if (isNews) {
            try {
                emit OnStateChanged();
            } catch (...) {
                // An observer that fails keeps the state from being stored, for the views as for the rules.
                _announced.reset();
                throw;
            }
        }
        // Unless an observer has set a newer state meanwhile.
        if (_announced) {
            _state = *std::exchange(_announced, std::nullopt);
        }
    }

    /// `Update([&](auto& state) { state.IsLoading = true; })`
    template <class Change>
    void Update(Change change) {
        TState state = Latest();
        change(state);
        SetState(std::move(state));
    }

    /// Reaches the views that observe now; with none it is lost.
    void RaiseEffect(const TEffect& effect) {
        if (_isHoldingEffects) {
            _held.push_back(effect);
            return;
        }
        const auto restore =
            qScopeGuard([this, outer = std::exchange(_raised, &effect)] { _raised = outer; });
        emit OnEffectAppeared(ToViewValue(effect).toMap());
    }

private:
    const TState& Latest() const { return _announced ? *_announced : _state; }
    void ResetState(const HandOver& data) final {
        // The view that asks for the first state observes effects only once it has it.
        _isHoldingEffects = true;
        const auto release = qScopeGuard([this] { _isHoldingEffects = false; });
        SetState(InitState(data));
    }
    void ReleaseHeldEffects(bool deliver) final {
        for (const TEffect& effect : std::exchange(_held, {})) {
            if (deliver) {
                RaiseEffect(effect);
            }
        }
    }

    TState _state{};
    std::optional<TState> _announced;
    const TEffect* _raised = nullptr;
    std::vector<TEffect> _held;
    bool _isHoldingEffects = false;
};

} // namespace Chess
