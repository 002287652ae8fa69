/*
 * Feeds encoded server messages and archived games to the processor and compares the names of the
 * envelopes it raises, in order. The processor keeps state between messages, such as the player's
 * colour, so the order of the calls within a test matters. Names shows the sequence, and Latest
 * keeps the newest envelope of each type for a look at its content.
 */
#include "fixture/game_test.h"
#include "online/match/protocol/protobuf_processor.h"
#include "online/protocol/match_records.h"
#include "online/protocol/socket_records.h"

#include <google/protobuf/text_format.h>

namespace Chess::Testing {
namespace {

using namespace Online;
using Wire::Rts;

// Lets tests write messages in protobuf text format. Text that does not parse fails the test but
// does not stop it, so the bytes returned may then be incomplete.
template <class Message>
QByteArray Encode(const std::string& text) {
    Message message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
    return QByteArray::fromStdString(message.SerializeAsString());
}

// Puts the two plain callbacks into the same list as the envelopes, in brackets, so that a test
// also sees where they fall between them.
struct ProcessorTest : GameTest {
    ProcessorTest() {
        Processor.OnMessageReceived = [this](MessageEnvelope envelope) {
            // The name has to be read before the envelope is moved away on the next line.
            Names << envelope.Name();
            Latest[envelope.Type] = std::move(envelope);
        };
        Processor.OnGameActivated = [this] { Names << "(activated)"; };
        Processor.OnGameFinished = [this] { Names << "(finished)"; };
    }

    /// Each gives the names of the envelopes raised.
    QString Receive(qint64 opCode, const QByteArray& bytes, const QString& matchId = "match") {
        // Only the names start afresh; Latest lives on, so a test can still unpack what an earlier
        // message raised.
        Names.clear();
        // The first id comes with the message, the last one is the ticket's; they have to agree
        // for the message to be processed.
        Processor.Process({matchId, opCode, bytes}, "match");
        return Names.join(' ');
    }
    QString Act(const std::string& action) {
        return Receive(Rts::OPCODE_ACTIONS, Encode<Rts::Actions>("actions {" + action + "}"));
    }

    ProtobufProcessor Processor{Fakes.Crashes};
    QStringList Names;
    std::map<MessageType, MessageEnvelope> Latest;
};

TEST_F(ProcessorTest, FollowsAGameFromThePlayersSide) {
    // The same rating for Black goes to the opponent at first and to the player once your_color
    // has made the player Black. Completing the game raises both clock states before the result,
    // and a clock state that comes afterwards raises nothing.
    const std::pair<const char*, const char*> game[] = {
        {"set_player_elo { player_color: COLOR_BLACK }", "SetOpponentElo"},
        {"set_game_state { state: STATE_AWAITING_PLAYERS your_color: COLOR_BLACK }",
         "SetPlayerColor StateAwaitingPlayers"},
        {"set_player_elo { player_color: COLOR_BLACK }", "SetPlayerElo"},
        {"set_firebase_player { player_color: COLOR_BLACK }", "SetPlayer"},
        {"set_anonymous_player { player_color: COLOR_WHITE }", "SetOpponent"},
        {"activate_game {}", "(activated) ActivateGame"},
        {"set_game_state { state: STATE_ACTIVE your_color: COLOR_BLACK }",
         "SetPlayerColor (activated) StateActive"},
        {"set_player_clock_state { player_color: COLOR_WHITE }", "SetOpponentClockState"},
        {"mark_end_turn {}", ""},
        {"complete_game { final_save { result: BLACK_WIN arbiter_game_save { len: 'e2e4 e7e5 g1f3' } } }",
         "SetPlayerClockState SetOpponentClockState CompleteGame (finished)"},
        {"set_player_clock_state { player_color: COLOR_WHITE }", ""},
    };
    for (const auto& [action, envelopes] : game) {
        // An empty expectation would leave a blank before BatchComplete, hence the trimming.
        EXPECT_EQ(Act(action), (envelopes + QString(" BatchComplete")).trimmed()) << action;
    }
    const auto& result = Latest[MessageType::CompleteGame].Unpack<CompleteGame>();
    EXPECT_TRUE(result.IsWin());
    EXPECT_TRUE(result.CanGameBeAnalyzed());
    EXPECT_EQ(Latest[MessageType::SetOpponentClockState].Unpack<ClockState>().PlayerColor, Color::White);
}

TEST_F(ProcessorTest, AHintIsLookedUpAmongTheLegalMovesAndTheirBranches) {
    Act("set_available_moves { available_moves { code: 'e7e8' steps { jumps { field_indexes: [52, 60] } }"
        " steps { split { branches { move { code: 'e7e8Q' } } branches { move { code: 'e7e8N' } } } } } }");
    // The code belongs to a branch, but the hint shows the jump of the move around it: e7 is 52
    // and e8 is 60.
    EXPECT_EQ(Act("show_hint { move_code: 'e7e8N' }"), "ShowHint BatchComplete");
    EXPECT_EQ(Latest[MessageType::ShowHint].Unpack<ShowHint>(), (ShowHint{52, 60}));
    // A code that no legal move has is answered with an error envelope, not with an exception.
    EXPECT_EQ(Act("show_hint { move_code: 'a2a4' }"), "ErrorHint BatchComplete");

    // A move of the very code goes before one that only has it among its branches, wherever it stands.
    Act("set_available_moves { available_moves { code: 'a7a8' steps { jumps { field_indexes: [48, 56] } }"
        " steps { split { branches { move { code: 'b7b8Q' } } } } }"
        " available_moves { code: 'b7b8Q' steps { jumps { field_indexes: [49, 57] } } } }");
    // b7b8Q also stands in the branches of a7a8, which comes first in the list; a plain search in
    // order would give 48 and 56 instead of 49 and 57.
    const std::pair<const char*, ShowHint> hints[] = {{"b7b8Q", {49, 57}}, {"a7a8", {48, 56}}};
    for (const auto& [code, hint] : hints) {
        EXPECT_EQ(Act(std::string("show_hint { move_code: '") + code + "' }"), "ShowHint BatchComplete");
        EXPECT_EQ(Latest[MessageType::ShowHint].Unpack<ShowHint>(), hint) << code;
    }
}

TEST_F(ProcessorTest, ErrorsAreToldByTheirCodeOrTheirCause) {
    // A code with an envelope of its own settles the matter. INTERNAL_ERROR is told by the request
    // that caused it, and without a cause only the end of the batch is raised, as for the quota
    // code.
    const std::pair<const char*, const char*> errors[] = {
        {"code: REQUEST_REJECTED", "ErrorRequestRejected BatchComplete"},
        {"code: INTERNAL_ERROR cause_request { hint {} }", "ErrorHint BatchComplete"},
        {"code: INTERNAL_ERROR cause_request { make_move { move_code: 'e2e5' } }",
         "ErrorMakeMove BatchComplete"},
        {"code: INTERNAL_ERROR", "BatchComplete"},
        {"code: PER_TURN_OPERATIONS_LIMIT_QUOTA_EXCEEDED", "BatchComplete"},
    };
    for (const auto& [error, envelopes] : errors) {
        EXPECT_EQ(Receive(Rts::OPCODE_ERRORS, Encode<Rts::Error>(error)), envelopes) << error;
    }
    EXPECT_TRUE(Logged(R"(ErrorMakeMove: {"moveCode":"e2e5"})"));
}

TEST_F(ProcessorTest, NothingMalformedOrForeignGetsThrough) {
    // Field indexes run from 0 to 63 and a jump needs more than one field. The last case hides its
    // bad index in a branch, so the check has to go down into nested moves.
    for (const char* action :
         {"move { steps { jumps { field_indexes: [12, 64] } } }",
          "move { steps { jumps { field_indexes: [12] } } }",
          "move { steps { capture { field_index: -1 } } }",
          "move { steps { replace { new_piece { kind: 6 } } } }",
          "init_board { pieces { piece { kind: -1 } } }", "highlight { kind: 1 field_indexes: [99] }",
          "set_available_moves { available_moves { steps { split { branches { move { steps { add { "
          "field_index: 70 } } } } } } } }"}) {
        EXPECT_THROW(Act(action), MalformedMessageException) << action;
        // Not even BatchComplete is raised, so nothing of a malformed message reaches the game.
        EXPECT_TRUE(Names.isEmpty()) << action;
    }
    EXPECT_THROW(Receive(Rts::OPCODE_ACTIONS, "\xff\xff\xff"), MalformedMessageException);
    // A message of another match is no error for the caller: it is dropped without a
    // BatchComplete, and only the log and the crash reports tell of it.
    EXPECT_EQ(Receive(Rts::OPCODE_ACTIONS, {}, "another match"), "");
    EXPECT_TRUE(
        Logged("Nakama match Id and ticket match Id are not equal. Nakama match Id: another match and "
               "Ticket match id: match."));
    EXPECT_EQ(Fakes.Crashes.Breadcrumbs.last(), "Nakama match Id: another match and Ticket match id: match.");
    EXPECT_EQ(Fakes.Crashes.Exceptions.last(), "Nakama match Id and ticket match Id are not equal.");
    // These bytes are not read as actions or errors, so nothing is thrown and just the batch ends.
    EXPECT_EQ(Receive(5, "whatever"), "BatchComplete");
}

TEST_F(ProcessorTest, AnArchivedGameEndsAsALiveOneWould) {
    // The owner "me" stands under key 1, which is Black: after the single move e2e4 it is the
    // player's turn, and Result 1 is a win.
    ArchivedGameData game{.OwnerId = "me",
                          .Players = {{0, {"them"}}, {1, {"me"}}},
                          .Len = "e2e4",
                          .Result = 1,
                          .ResultGenesis = 2};
    Processor.ProcessArchivedGame(game);
    EXPECT_EQ(Names.join(' '),
              "SetPlayer SetOpponent SetSideToMove SetDrawState UpdateSave CompleteGame (finished) "
              "SetPlayerClockState SetOpponentClockState ShowSummary BatchComplete");
    EXPECT_TRUE(Latest[MessageType::SetSideToMove].Unpack<SideToMove>().IsPlayerTurn());
    EXPECT_TRUE(Latest[MessageType::CompleteGame].Unpack<CompleteGame>().IsWin());

    // The archive is processed without Receive, so the names have to be cleared by hand.
    Names.clear();
    // An owner who is not among the players leaves no side to show the game from, and it is
    // refused before the first envelope.
    game.OwnerId = "a stranger";
    EXPECT_THROW(Processor.ProcessArchivedGame(game), MalformedMessageException);
    EXPECT_TRUE(Names.isEmpty());
}

} // namespace
} // namespace Chess::Testing
