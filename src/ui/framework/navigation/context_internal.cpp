#include "ui/framework/navigation/context_internal.h"

#include "core/log/log.h"
#include "core/tasks/async_task_utils.h"
#include "runtime/format.h"
#include "ui/framework/navigation/context.h"
#include "ui/framework/navigation/loading_scene_animation.h"
#include "ui/framework/navigation/scene_manager.h"
#include "ui/framework/popups/ui_manager.h"

#include <QScopeGuard>

namespace Chess {
namespace {

template <class Object>
QString NameOf(const Object& object) {
    return TypeName(typeid(object));
}

template <class... Arguments>
void LogStep(fmt::format_string<const Arguments&...> pattern, const Arguments&... arguments) {
    Log::Info([&] { return Format(pattern, arguments...); }, "Context");
}

} // namespace

ContextInternal::ContextInternal(Services& services, UIManager& ui, LoadingSceneAnimation& cover,
                                 SceneManager& scenes, BannerRequests& banner)
    : _services(services), _ui(ui), _cover(cover), _scenes(scenes), _banner(banner) {
    connect(&_scenes, &SceneManager::SceneUnloaded, this, [this] {
        // Once the new state is current, the scene that goes is the one that was being left.
        if (_leaving != _current.State) {
            _leaving.reset();
        }
    });
}

bool ScreenWatch::IsLeft() const {
    return _screen.stop_requested() || _navigation.IsLeavingScreen();
}

QStringList ContextInternal::History() const {
    QStringList names;
    for (const Entry& entry : _history) {
        names.append(NameOf(*entry.State));
    }
    return names;
}

void ContextInternal::Abandon() {
    RenewLifetime();
    _transition.Cancel();
    _history.clear();
    _current = {};
    _leaving.reset();
}

Task<> ContextInternal::SetState(ContextBase* caller, Entry target, std::optional<std::size_t> entriesKept) {
    const QString context = NameOf(*target.Context);
    if (target.State == _current.State) {
        Log::Warning(
            [&] {
                return Format("{0}.SetState(): trying to set already presented state ({1}, skipping", context,
                              NameOf(*target.State));
            },
            "Context");
        co_return;
    }
    const std::stop_token token = _transition.Restart({Lifetime()});
    _leaving = _current.State;
    // A newer change has the say over the sign and the cover; this one ends with its screen left, or given
    // up, or failed on the way with no scene of its own to show.
    const auto settle = qScopeGuard([this, token] {
        if (!token.stop_requested()) {
            _leaving.reset();
            _cover.Lower();
        }
    });
    co_await AnnounceChange(caller, target, token);
    if (token.stop_requested()) {
        co_return;
    }

    emit _banner.HideBanner();
    LeaveCurrentState(*target.Context);
    // A popup's close handler may have asked for another screen.
    if (token.stop_requested()) {
        co_return;
    }
    _history.resize(std::min(_history.size(), entriesKept.value_or(_history.size())));
    LogStep("{0}.SetState(): entering state: {0} :: {1}", context, NameOf(*target.State));
    _history.push_back(target);
    if (ContextBase* previous = std::exchange(_current, target).Context; previous != target.Context) {
        co_await ChangeContext(previous, target.Context, token);
    }
    if (token.stop_requested()) {
        co_return;
    }

    co_await OpenScreen(target.State->OnEnter());
    // The wait ends on any loaded scene: a newer change of screen may have taken over meanwhile, and the
    // banner is then that one's to show or not.
    if (target.State == _current.State && target.State->CanShowAdBanner()) {
        emit _banner.ShowBannerAd();
    }
}

Task<> ContextInternal::AnnounceChange(ContextBase* caller, Entry target, std::stop_token token) {
    try {
        emit OnStateChange(State(), target.State.get(), token);
        co_await caller->OnChangeState(token);
    } catch (const std::exception& error) {
        const QString start = Format("{0}.OnChangeState(): catched exception {1}, however change state",
                                     NameOf(*target.Context), NameOf(error));
        if (!token.stop_requested()) {
            Log::Error(
                [&] { return start + " cancellation was NOT requested. Rethrowing catched exception"; });
            throw;
        }
        Log::Warning([&] { return start + " cancellation was requested. Aborting state change"; });
    }
}

void ContextInternal::LeaveCurrentState(const ContextBase& requester) {
    const Entry leaving = _current;
    if (!leaving.State) {
        return;
    }
    disconnect(leaving.State.get(), &ContextStateBase::OnUpdate, nullptr, nullptr);
    LogStep("{0}.SetState(): leaving state: {1} :: {2}", NameOf(requester), NameOf(*leaving.Context),
            NameOf(*leaving.State));
    _ui.CloseAllPopups();
    // Unless a popup's close handler asked for another screen, whose change has left this state already.
    if (leaving.State == _current.State) {
        leaving.State->OnLeave();
        // The scene of this state may still be due from an older change, whose fade-in this one found under
        // way. Loaded while this change waits for its context, it would start the left screen's view models
        // over the next screen, believing themselves current.
        _cover.DropPendingLoad();
    }
}

Task<> ContextInternal::ChangeContext(ContextBase* previous, ContextBase* next, std::stop_token token) {
    emit OnContextChange(previous, next, token);
    try {
        if (previous) {
            co_await previous->OnLeave();
        }
        LogStep("{0}.OnEnter()", NameOf(*next));
        co_await next->OnEnter(token);
    } catch (const OperationCanceledException&) {
        if (!token.stop_requested()) {
            throw;
        }
    }
}

Task<> ContextInternal::OpenScreen(ChessScreen screen) {
    _presentedScreenName = screen.Name;
    LogStep("{0}._openScreen(): {1}", NameOf(*this), _presentedScreenName);
    _cover.StartAnimation(_presentedScreenName);
    return WaitForSignal(_scenes, &SceneManager::SceneLoaded);
}

Task<bool> ContextInternal::Back(ContextBase* caller, int index) {
    return index < 0 ? CompletedTask(false) : DoTransition([=, this] { return GoBackTo(caller, index); });
}

Task<bool> ContextInternal::Exit(ContextBase* context) {
    return DoTransition([=, this] { return Leave(context); });
}

Task<bool> ContextInternal::DoTransition(std::function<Task<bool>()> start) {
    // One way back at a time: whoever asks meanwhile shares its outcome.
    return _services.Get<AsyncTaskUtils>().CreateOrAwait<bool>(
        "context-transition", [start = std::move(start)](std::stop_token) { return start(); });
}

Task<bool> ContextInternal::GoBackTo(ContextBase* caller, int index) {
    LogStep("{0}.Back(): going back to state index {1}", NameOf(*this), index);
    const Entry target = _history.at(index);
    LogStep("{0}.Back(): going back to {1}::{2}", NameOf(*this), NameOf(*target.Context),
            NameOf(*target.State));
    co_await SetState(caller, target, index);
    co_return true;
}

Task<bool> ContextInternal::Leave(ContextBase* context) {
    LogStep("{0}.Exit(): exiting", NameOf(*context));
    if (context != _current.Context) {
        throw ContextException(Format("[Context] {0}.Exit(): context is not current. "
                                      "Are you about to call [Context] {1}.Exit() instead?",
                                      NameOf(*context), _current.Context ? NameOf(*_current.Context) : ""));
    }
    while (!_history.empty() && _history.back().Context == context) {
        _history.pop_back();
    }
    if (_history.empty()) {
        co_await context->OnLeave();
        context->OnExit();
    } else {
        co_await SetState(context, _history.back(), _history.size() - 1);
    }
    co_return true;
}

} // namespace Chess
