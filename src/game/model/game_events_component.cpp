/*
 * Ties signals of a game to sound clips through a table, so a new signal stays silent here until
 * it has a row.
 */
#include "game/model/game_events_component.h"

#include "core/audio/audio_controller.h"

namespace Chess::Game {

GameEventsComponent::GameEventsComponent(AudioController& sounds) {
    using enum AudioClipKey;
    using Self = GameEventsComponent;
    static constexpr std::pair<void (Self::*)(), AudioClipKey> Clips[] = {
        {&Self::negativeEvent, NEGATIVE_SOUND}, {&Self::positiveEvent, POSITIVE_SOUND},
        {&Self::captureEvent, CAPTURE},         {&Self::checkEvent, CHECK_SOUND},
        {&Self::lostEvent, LOST_SOUND},         {&Self::winEvent, WIN_SOUND},
        {&Self::drawEvent, DRAW_SOUND},         {&Self::promotionEvent, PROMOTION_SOUND},
    };
    for (const auto& [event, clip] : Clips) {
        // The controller is captured by reference and must outlive this component. Being connected
        // first, the sound starts before later listeners run.
        connect(this, event, this, [&sounds, clip] { sounds.PlaySound(clip); });
    }
}

} // namespace Chess::Game
