/*
 * Checks the localization tables as plain data, then the services that read them at run time. The
 * table tests parse the bundled JSON, hold each language against English and scan the sources for
 * the keys that calls name; Captures does the matching, while PlaceholdersOf and CommandsOf cut a
 * text down to what a translation must keep. The fixture tests restart the game on fakes of the
 * device, the crash reports and the alerts, and read back what the services left there.
 */
#include "core/json/loading_model_helper.h"
#include "core/links/share_notice.h"
#include "core/player/storages.h"
#include "fixture/game_test.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace Chess::Testing {
namespace {

using TextsTest = GameTest;

// Gives the first group of each match in text order and keeps repeats, so a pattern passed here
// needs a capturing group.
QStringList Captures(const char* pattern, const QString& text) {
    QStringList found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(text)) {
        found << match.captured(1);
    }
    return found;
}

/// A lesson's commands: its moves, marks and the position it starts from.
QStringList CommandsOf(const QString& text) {
    return text.split('\n').filter(QRegularExpression("^#"));
}

QStringList PlaceholdersOf(const QString& text) {
    QStringList placeholders = Captures(R"(\{([^{}]*)\})", text);
    // Order and repeats are dropped, so a translation may move a placeholder or use it twice: "{1}
    // {0} {1}" gives 0 and 1.
    placeholders.removeDuplicates();
    placeholders.sort();
    return placeholders;
}

TEST(TextTablesTest, AreSortedCompleteAndAgreeWithEnglishOnPlaceholdersAndLessonMoves) {
    const TextTable english = ParseTextTable(ReadResource("LocalizationData/en.json").value());
    for (const QString& file : QDir(":/LocalizationData").entryList()) {
        SCOPED_TRACE(file.toStdString());
        const QString json = ReadResource("LocalizationData/" + file).value();
        const TextTable table = ParseTextTable(json);
        // Keys are read from the raw text, at an indent of exactly two spaces, because the parsed
        // table cannot show a repeated key or the order in the file.
        const QStringList keys = Captures(R"re((?m)^  "([^"]+)": ")re", json);
        EXPECT_EQ(keys.size(), table.size()) << "scripts/sort-texts mends repeats";
        EXPECT_TRUE(std::ranges::is_sorted(keys)) << "scripts/sort-texts mends the order";
        for (const QString& key : keys) {
            EXPECT_EQ(key, key.toLower());
            EXPECT_TRUE(english.contains(key)) << key.toStdString();
            const QStringList placeholders = PlaceholdersOf(table[key]);
            EXPECT_EQ(placeholders, PlaceholdersOf(english[key])) << key.toStdString();
            // Filtering for digits must change nothing: {0} passes, while {name} would drop out
            // and make the lists differ.
            EXPECT_EQ(placeholders, placeholders.filter(QRegularExpression(R"(^\d+$)"))) << key.toStdString();
            EXPECT_EQ(CommandsOf(table[key]), CommandsOf(english[key])) << key.toStdString();
        }
        for (const QString& key : english.keys()) {
            EXPECT_TRUE(table.contains(key)) << "untranslated: " << key.toStdString();
        }
    }
}

TEST(TextTablesTest, HoldEveryKeyThatTheCodeNames) {
    const TextTable english = ParseTextTable(ReadResource("LocalizationData/en.json").value());
    // Called on the texts, not a book page's own Localize("title").
    const QRegularExpression call(
        R"re((?:[.>](?:Localize|LocalizeWith|GetLocalizedText|HasText)|\bTexts\.get)\(\s*"([\w-]+)"\s*[,)])re");
    // The pattern wants a literal key followed by a comma or closing bracket, so a key joined from
    // pieces with + is not checked.
    int named = 0;
    for (QDirIterator path(CHESS_SOURCE_DIR "/src", {"*.cpp", "*.h", "*.qml"}, QDir::Files,
                           QDirIterator::Subdirectories);
         path.hasNext();) {
        QFile file(path.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
            // A comment's example is no call.
            for (const auto& match : call.globalMatch(line.section("//", 0, 0))) {
                ++named;
                EXPECT_TRUE(english.contains(match.captured(1).toLower()))
                    << file.fileName().toStdString() << ": " << match.captured(1).toStdString();
            }
        }
    }
    // Guards the scan itself: a wrong directory or a pattern that matches nothing would otherwise
    // pass without checking a key.
    EXPECT_GT(named, 200);
}

TEST(TextTablesTest, NestOneLevelAndFillPlaceholdersOnce) {
    // An inner key is joined to its parent with an underscore, and an object one level deeper is
    // left out.
    EXPECT_EQ(ParseTextTable(R"({"a": "1", "menu": {"title": "2", "too": {"deep": "3"}}})"),
              (TextTable{{"a", "1"}, {"menu_title", "2"}}));
    // The {1} put in for {0} is not filled again, and {2}, which has no argument, stays as
    // written.
    EXPECT_EQ(FillPlaceholders("{1} beat {0}, {1}! {2}", {"{1}", "Ann"}), "Ann beat {1}, Ann! {2}");
}

TEST_F(TextsTest, TheLanguageIsTheChosenOneElseTheDevicesElseEnglish) {
    for (const auto& [device, code] : {std::pair(QLocale::German, "de"), {QLocale::Japanese, "en"}}) {
        // A stored choice would win over the device's language, so the storage is emptied before
        // each start.
        Get<Storage>().ClearAll();
        Fakes.Device.SystemLanguage = device;
        Restart();
        Get<LocalizationManager>();
        EXPECT_EQ(Get<PrefsStorage>().PreferredLanguage.Value(), code);
    }
    Get<LocalizationManager>().SetCurrentLanguage(QLocale::Portuguese);
    // Korean is not taken up: Portuguese is still the language after the restart.
    Get<LocalizationManager>().SetCurrentLanguage(QLocale::Korean);
    Restart();
    EXPECT_EQ(Get<LocalizationManager>().GetCurrentSystemLanguage(), QLocale::Portuguese);
    EXPECT_TRUE(Get<LocalizationManager>().HasText("loading"));
}

TEST_F(TextsTest, KeysIgnoreCaseAndAMissingOneShows) {
    const auto texts = Make<LocalizationManager>();
    EXPECT_EQ(texts->Localize("LOADING"), "Loading");
    EXPECT_EQ(texts->LocalizedMonthName(StartTime), "March");
    EXPECT_EQ(texts->Localize(" "), "");
    EXPECT_EQ(texts->Localize("No_Such", 1), ">no_such<");
    // The key is recorded in lower case, and the blank key looked up before it does not count as
    // missing.
    EXPECT_EQ(texts->MissingKeys(), QStringList{"no_such"});
}

TEST_F(TextsTest, DatesReadInBothStoredForms) {
    EXPECT_EQ(DateTimeStrings::ToString(DateTimeStrings::FromString("31.12.2023 23:59:59 Z")),
              "31/12/2023 23:59:59 Z");
    EXPECT_EQ(DateTimeStrings::ToString(DateTimeStrings::FromString("")), "01/01/1970 12:00:00 Z");
    // February has no 31st: the date is refused, not rolled over into March, and leaves one crash
    // report.
    EXPECT_THROW(DateTimeStrings::FromString("31/02/2023 00:00:00 Z"), std::invalid_argument);
    EXPECT_EQ(Fakes.Crashes.Exceptions.size(), 1);
}

TEST_F(TextsTest, SharingCopiesAndSaysSo) {
    Get<ShareNotice>();
    Get<ShareSheet>().Share({.Body = "Join me"});
    EXPECT_EQ(Fakes.Device.Clipboard, "Join me");
    EXPECT_EQ(Fakes.Alerts.Title(), "Copied");
}

} // namespace
} // namespace Chess::Testing
