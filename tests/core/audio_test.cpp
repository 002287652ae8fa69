/*
 * Checks which clips are played for direct calls and for raised events, and the two small types
 * these tables rest on: the event and the reference to a shared value. Sounds end up in the fake
 * audio device, whose Played lists clip names in order and whose Sources holds one playing flag
 * per source in the pool.
 */
#include "core/audio/game_event_audio_controller_listener.h"
#include "core/events/shared_value.h"
#include "core/player/storages.h"
#include "fixture/game_test.h"

namespace Chess::Testing {
namespace {

using AudioTest = GameTest;

TEST_F(AudioTest, OverlappingSoundsGrowThePoolUnlessSoundIsOff) {
    All().CreateAll();
    auto& audio = Get<AudioController>();
    EXPECT_FALSE(Logged("is missing"));
    audio.PlaySound(AudioClipKey::COIN);
    audio.PlaySound("map_click_1");
    // Marks the first source as finished, so the win sound reuses it and the pool stays at two
    // sources.
    Fakes.Audio.Sources[0] = false;
    audio.PlaySound(AudioClipKey::WIN_SOUND);
    audio.PlaySound(AudioClipKey::NONE);
    audio.PlaySound("fanfare");
    Get<PrefsStorage>().AudioOn.Set(false);
    audio.PlaySound(AudioClipKey::COIN);
    audio.StopSound();

    EXPECT_EQ(Fakes.Audio.Played, QStringList({"coin", "map_click_1", "win_sound"}));
    EXPECT_THAT(Fakes.Audio.Sources, testing::ElementsAre(false, false));
    EXPECT_TRUE(Logged("No audio clip found for NONE key"));
    EXPECT_TRUE(Logged("No audio clip found for FANFARE key")) << "named as the keys are";
}

TEST_F(AudioTest, EventsSoundByTheTableOfTheScene) {
    GameEvent click;
    auto& listener = Get<GameEventAudioControllerListener>();
    listener.DefaultDefinitions = {"default", {{&click, AudioClipKey::COIN}}};
    // Two entries name the same event, and the single "turn_page" expected below shows that the
    // first one wins. Scenes without an override use the default table, also when they follow one
    // that has its own.
    listener.Overrides["Book"] = {"paper", {{&click, AudioClipKey::TURN_PAGE}, {&click, AudioClipKey::COIN}}};
    for (const char* scene : {"Home", "Shop", "Book", "Home"}) {
        listener.OnSceneLoaded(scene);
        click.Raise();
    }
    EXPECT_EQ(Fakes.Audio.Played, QStringList({"coin", "coin", "turn_page", "coin"}));
}

TEST(GameEventTest, TellsTheLastListenerFirstAndLetsItLeaveMeanwhile) {
    GameEvent event;
    QString calls;
    std::stop_source leaving;
    event.RegisterListener({}, [&] { calls += 'a'; });
    // This listener leaves while the event is being raised, and the other must still be told. The
    // first Raise gives "ba", the second only "a".
    event.RegisterListener(leaving.get_token(), [&] { calls += 'b', leaving.request_stop(); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, "baa");
}

TEST(ValueReferenceTest, ReadsTheConstantWhenAskedToOrWhenThereIsNoSharedValue) {
    FloatVariable shared{2.5F};
    struct Case {
        bool UseConstant;
        FloatVariable* Variable;
        float Expected;
    };
    for (const Case& c : {Case{true, &shared, 1}, Case{true, nullptr, 1}, Case{false, &shared, 2.5F},
                          Case{false, nullptr, 1}}) {
        const FloatReference reference{c.UseConstant, 1, c.Variable};
        EXPECT_EQ(reference.Value(), c.Expected) << c.UseConstant << " " << (c.Variable != nullptr);
    }
}

} // namespace
} // namespace Chess::Testing
