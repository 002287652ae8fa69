/*
 * Runs each registered source as its own task and turns the views they offer into an ordered list
 * without duplicates.
 */
#include "home/live_ops/live_ops_button_list_view_model.h"

#include "core/log/log.h"

namespace Chess::Home {

void LiveOpsButtonListViewModel::Init(const HandOver&) {
    for (const auto& source : _registry.LiveOpsSources) {
        Forget(Ask(source));
    }
}

// The source is taken by value, so the coroutine keeps its own copy while it waits.
Task<> LiveOpsButtonListViewModel::Ask(HomeRegistry::LiveOpsSource source) {
    try {
        co_await source(*this, Lifetime());
    } catch (const std::exception& error) {
        Log::Warning(Format("An event has no button: {}", error.what()), this);
    }
}

void LiveOpsButtonListViewModel::Show(Place place, const QString& view, HandOver data) {
    if (!IsInitialized() || std::ranges::count(State().Buttons, view, &LiveOpsButton::View) > 0) {
        return;
    }
    // The data goes first, so that it is in place when the new button appears in the state.
    _catalog.HandTo(view, std::move(data));
    Update([&](auto& state) {
        state.Buttons.insert(place == Place::First ? state.Buttons.begin() : state.Buttons.end(), {view});
    });
}

} // namespace Chess::Home
