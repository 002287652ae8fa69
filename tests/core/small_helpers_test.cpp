/*
 * Checks small helpers that need no game fixture: list browsing and merging, link and chat message
 * parsing, and calendar steps. Each test feeds plain values in and compares the result.
 */
#include "core/collections/alternate_merge.h"
#include "core/collections/predicated_list_browser.h"
#include "core/links/friend_invitation_parser.h"
#include "core/links/mini_chat_message.h"
#include "core/texts/len_utils.h"
#include "core/time/calendar.h"
#include "support/async.h"

namespace Chess::Testing {
namespace {

TEST(PredicatedListBrowserTest, SkipsInvalidEntriesAndStaysAtTheEnds) {
    // The predicate keeps odd indexes, so only 'b' and 'd' can be reached and browsing starts at
    // 'b'.
    PredicatedListBrowser<char> browser({'a', 'b', 'c', 'd', 'e'}, [](int index, char) { return index % 2; });
    EXPECT_EQ(browser.Current(), 'b');
    EXPECT_FALSE(browser.HasPrevious());
    EXPECT_EQ(browser.Next(), 'd');
    // Gives nothing at the end but keeps its place at 'd', which is why Previous then finds 'b'.
    EXPECT_EQ(browser.Next(), std::nullopt);
    EXPECT_EQ(browser.Previous(), 'b');
    EXPECT_EQ(PredicatedListBrowser<char>({}).Current(), std::nullopt);
}

TEST(FriendInvitationParserTest, DecodesTheUserId) {
    // Percent codes are decoded, but a literal '+' stays a plus and does not become a blank. The
    // '=' at the end belongs to the value, and the bare "a" before it does no harm.
    for (const auto& [link, id] : {std::pair("https://host/game?a&user_id=abc%20d+e%2B=", "abc d e+="),
                                   {"https://host/game?id=1", ""},
                                   {"https://host/game", ""}}) {
        EXPECT_EQ(FriendInvitationParser::GetInvitationToken(QUrl(link)), id);
    }
}

TEST(MiniChatMessageTest, NeedsEveryMember) {
    const PushData whole{{"room_id", "1"}, {"context", "game"}, {"content_type", "emoji"}, {"content", "2"}};
    EXPECT_TRUE(MiniChatMessage(whole).IsValid());
    for (const QString& key : whole.keys()) {
        PushData partial = whole;
        partial.remove(key);
        EXPECT_FALSE(MiniChatMessage(partial).IsValid());
    }
}

TEST(ListsTest, MergeInTurnAndSplitDespiteStrayBlanks) {
    // Repeated blanks yield no empty parts. Once the shorter list runs out, the rest of the longer
    // one follows.
    EXPECT_EQ(LENUtils::JoinLen(AlternateMerge(LENUtils::SplitLen(" a  b c "), {"x"})), "a x b c");
}

TEST(CalendarTest, SeeksForwardWithinAWeek) {
    EXPECT_EQ(Seek(StartTime, std::chrono::Wednesday), StartTime);
    // StartTime is a Wednesday, so the same weekday gives the time itself and Tuesday lies six
    // days ahead, never one day back.
    EXPECT_EQ(Seek(StartTime, std::chrono::Tuesday), StartTime + 6 * 24h);
}

} // namespace
} // namespace Chess::Testing
