/*
 * Checks when the message queue hands its envelopes to the screen and in what order. Messages wait
 * until one that is marked to run arrives, usually the end of a batch. The last test covers the
 * match summary, which likewise serves a listener that comes late.
 */
#include "fixture/game_test.h"
#include "online/match/recording_screen.h"
#include "online/match/session/queue.h"
#include "online/match/types/match_summary.h"

namespace Chess::Testing {
namespace {

struct QueueTest : GameTest {
    // With runs left false the move only waits; true makes the queue start at once.
    void AddMove(const QString& code, bool runs = false) {
        Messages.Enqueue({MessageType::Move, Move(code, {}), runs});
    }
    void EndBatch() { Messages.Enqueue({MessageType::BatchComplete, {}, true}); }
    // Empties the record as it reads it, so each call tells only what is new since the last.
    QString Heard() { return std::exchange(Screen.Heard, {}).join(' '); }

    RecordingScreen Screen;
    Queue Messages;
};

TEST_F(QueueTest, ALateScreenHearsWhatHasRunInTheSameBatches) {
    Messages.Enqueue({MessageType::ActivateGame});
    EndBatch();
    AddMove("e2e4");
    Messages.Enqueue({MessageType::ShowSummary, ShowSummary()});
    EndBatch();
    // No batch end follows, so this move is still waiting when the screen comes. It is neither
    // replayed then nor run later: the next batch holds e7e5 alone.
    AddMove("never run");

    Messages.SetMatchDelegate(&Screen);
    EXPECT_EQ(Heard(), "active | e2e4 summary finished |");

    AddMove("e7e5");
    EXPECT_EQ(Heard(), "");
    EndBatch();
    EXPECT_EQ(Heard(), "e7e5 |");
}

TEST_F(QueueTest, AMoveSentFromAHandlerKeepsItsPlaceInLine) {
    Messages.SetMatchDelegate(&Screen);
    // The new move asks to run while the first is still being handled, yet it must wait behind
    // "second", which is already in line.
    Screen.OnMove = [&] { AddMove("own", true); };
    AddMove("first");
    AddMove("second");
    EndBatch();
    EXPECT_EQ(Heard(), "first second own | |");
}

TEST_F(QueueTest, AFailingHandlerLeavesTheRestForTheNextBatch) {
    int reported = 0;
    const auto previous = SetUnhandledErrorHandler([&](const auto&) { ++reported; });
    Messages.SetMatchDelegate(&Screen);
    // The screen spends OnMove on the first move, so only that one throws and "second" can run
    // with the next batch.
    Screen.OnMove = [] { throw std::runtime_error("broken"); };
    AddMove("first");
    AddMove("second");
    EndBatch();
    // The handler refers to a local variable, so it has to go before the test ends.
    SetUnhandledErrorHandler(previous);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(Heard(), "first");

    EndBatch();
    EXPECT_EQ(Heard(), "second |");
    Messages.Cancel();
    AddMove("dropped", true);
    EXPECT_EQ(Heard(), "");
}

TEST_F(QueueTest, KindsTheGameTakesNoActionOnAreOnlyLoggedAndAnUnknownOneIsAnError) {
    Messages.SetMatchDelegate(&Screen);
    for (const MessageType kind : {MessageType::ShowMoveAnalysis, MessageType::MarkEndTurn,
                                   MessageType::ErrorNotAParticipant, MessageType::ErrorConfirmReadiness}) {
        Messages.Enqueue({kind});
    }
    Messages.Enqueue({static_cast<MessageType>(999)});
    EndBatch();
    // Neither the ignored kinds nor the unknown one keep the batch from reaching its end.
    EXPECT_EQ(Heard(), "|");
    EXPECT_TRUE(Logged("MessageType.ShowMoveAnalysis: ignored, the game takes no action on this kind"));
    EXPECT_TRUE(Logged("MessageType.ErrorConfirmReadiness: ignored, the game takes no action on this kind"));
    EXPECT_TRUE(Logged("_processNext(): Unsupported message type: MessageType."));
}

TEST(MatchSummary, ALateListenerGetsTheLastOfEachItem) {
    using Change = ShowSummary::Change;
    MatchSummary summary;
    // EloProgress comes twice, so the later 912 replaces 900; XpProgress comes once and is kept
    // although the last item lacks it.
    summary.SetMatchSummary(
        {ShowSummary::SummaryType::Quick,
         {{.EloProgress = Change{900, 1}}, {.XpProgress = Change{17, 7}}, {.EloProgress = Change{912, 12}}}});
    std::optional<ShowSummary::SummaryValues> heard;
    const QObject popup;
    summary.Listen(popup, [&](const ShowSummary& news) { heard = news.Values; });
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->EloProgress->CurrentValue, 912);
    EXPECT_EQ(heard->XpProgress->ValueChange, 7);
    EXPECT_FALSE(heard->OnboardingResult);
}

} // namespace
} // namespace Chess::Testing
