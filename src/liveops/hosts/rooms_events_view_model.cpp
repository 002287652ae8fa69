/*
 * Shows the event buttons on the list of rooms, then plays the points of the last game one at a
 * time. A scored tournament goes from _waiting to _flying when its effect is raised, and
 * HandlePointArrived empties _flying and opens the popup. The next flight starts from a change of
 * the popups, once no overlay is visible.
 */
#include "liveops/hosts/rooms_events_view_model.h"

#include "liveops/hosts/quick_game_scoring.h"
#include "liveops/weekly/event_variant.h"
#include "online/screens/rooms/quick_rooms_view_model.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::LiveOps {

void RoomsEventsViewModel::Clear() {
    _waiting.clear();
    _flying.reset();
}

Task<> RoomsEventsViewModel::ShowEvents() {
    co_await _buttons.Show(*this, Lifetime());
    // Without the animation the points aren't taken, and stay with QuickGameScoring until the next
    // game clears them.
    if (_rooms.IsLiveOpsPointAnimationEnabled()) {
        _waiting = _scoring.TakeScored();
        std::erase_if(_waiting, [](const auto& tournament) { return tournament->IsEnded(); });
        Observe(_ui, &UIManager::PopupsChanged, [this] { FlyNextPoint(); });
        FlyNextPoint();
    }
}

void RoomsEventsViewModel::FlyNextPoint() {
    if (_flying || _waiting.empty() || _ui.IsOverlayVisible()) {
        return;
    }
    _flying = _waiting.front();
    _waiting.pop_front();
    const EventVariant& variant = EventVariant::Of(_flying->GetLiveOpsType());
    RaiseEffect(RoomsEventsViewEffect::StartPointAnimation{variant.ButtonView, variant.PointIcon});
}

void RoomsEventsViewModel::HandlePointArrived() {
    if (const auto tournament = std::exchange(_flying, {})) {
        _popups.Open(tournament);
    }
}

void RoomsEventsViewModel::ShowLast(const QString& view, HandOver data) {
    // A second copy of a button would also cover the next one's.
    if (State().Buttons.contains(view)) {
        return;
    }
    _catalog.HandTo(view, std::move(data));
    Update([&](auto& state) { state.Buttons.append(view); });
}

} // namespace Chess::LiveOps
