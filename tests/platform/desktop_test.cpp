/*
 * Runs the desktop services against real files in a temporary folder and checks both what the
 * objects answer and what reaches the disk. The fixture opens one data folder and registers the
 * services over it. Tests then fetch a service, change it and read the outcome through the folder
 * or through a second store built on the same folder. Each test gets a new fixture, so no file
 * carries over.
 */
#include "platform/analytics.h"
#include "platform/crash_reporter.h"
#include "platform/desktop/file_preference_store.h"
#include "platform/desktop/json_lines_file.h"
#include "platform/dynamic_links.h"
#include "platform/identity.h"
#include "platform/module.h"
#include "platform/start_up_dependencies.h"
#include "support/async.h"

#include <QTemporaryDir>

namespace Chess::Testing {
namespace {

using namespace testing;

struct DesktopTest : Test {
    QTemporaryDir Temporary;
    // Declared after `Temporary`, whose path it needs, and so also destroyed before the directory
    // is removed.
    DataFolder Folder{Temporary.filePath("data")};
    Services All;

    DesktopTest() { RegisterDesktopPlatform(All, Folder, QUrl("https://host/game")); }
};

TEST_F(DesktopTest, AFolderThatIsInUseOrCannotBeWrittenIsRefused) {
    Folder.Write("file", "x");
    // `Folder` is still open here, so a second `DataFolder` on the same path must throw. The next
    // check fails for another reason: "file" is a regular file and can't hold a folder.
    EXPECT_THAT([&] { DataFolder(Folder.Path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Another game")));
    EXPECT_THAT([&] { DataFolder(Folder.PathOf("file/below")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write")));
}

TEST_F(DesktopTest, PreferencesKeepTheirKindsAndLandTogether) {
    auto& store = All.Get<PreferenceStore>();
    store.WriteTogether([&] {
        store.Set("int", 1);
        store.Set("float", 1.0F);
        store.Set("text", "1");
        // A store built in the middle of the batch sees what is on disk, and nothing may be there
        // before the callback returns.
        EXPECT_FALSE(FilePreferenceStore(Folder).HasKey("int"));
    });
    const FilePreferenceStore next(Folder);
    EXPECT_EQ(std::tuple(next.GetInt("int"), next.GetFloat("float"), next.GetString("text")),
              std::tuple(1, 1.0F, "1"));
    // The kind counts, not the value: 1.0F is whole, yet reading it as an int gives the default.
    EXPECT_EQ(next.GetInt("float", -1), -1);
}

TEST_F(DesktopTest, ABatchThatCantLandLeavesMemoryAndFileAsTheyWere) {
    auto& store = All.Get<PreferenceStore>();
    store.Set("kept", 1);
    int rollbacks = 0;
    store.OnRolledBack([&] { ++rollbacks; });
    // A directory under this name makes the coming write fail. It is removed again below, so that
    // the second batch fails by its own exception alone.
    QDir().mkdir(Folder.PathOf("preferences.json.new"));
    EXPECT_ANY_THROW(store.WriteTogether([&] {
        store.Set("kept", 2);
        store.WriteTogether([&] { store.Set("new", 3); });
    }));
    EXPECT_EQ(store.GetInt("kept"), 1);
    QDir().rmdir(Folder.PathOf("preferences.json.new"));
    EXPECT_THROW(store.WriteTogether([&] {
        store.DeleteAll();
        throw std::runtime_error("changed its mind");
    }),
                 std::runtime_error);
    // One rollback for each failed outer batch. The nested `WriteTogether` belongs to the first
    // and adds none of its own.
    EXPECT_EQ(rollbacks, 2);
    EXPECT_EQ(store.GetInt("kept"), 1);
    EXPECT_FALSE(store.HasKey("new"));

    store.Set("later", 4);
    const FilePreferenceStore next(Folder);
    EXPECT_EQ(std::tuple(next.GetInt("kept"), next.HasKey("new"), next.GetInt("later")),
              std::tuple(1, false, 4));
}

TEST_F(DesktopTest, EachPlatformSetsItsOwnFrameRate) {
    // The counts fit frames of whole milliseconds: 1000 / 16 gives 62 full frames in a second, and
    // 1000 / 8 gives 125.
    const std::pair<Platform, int> framesPerSecond[] = {
        {Platform::Android, 62}, {Platform::Ios, 125}, {Platform::Desktop, 62}};
    for (const auto& [platform, expected] : framesPerSecond) {
        Clock clock(StartTime);
        clock.SetFrameRate(StartUpDependencies::For(platform).TargetFrameRate);
        int frames = 0;
        const Timer animation = clock.EveryFrame([&] { ++frames; });
        clock.Advance(1s);
        EXPECT_EQ(frames, expected) << static_cast<int>(platform);
    }
}

TEST_F(DesktopTest, ReportsWaitForConsentAndStayWithinTheirCap) {
    auto& crashes = All.Get<CrashReporter>();
    crashes.SetUserId("me");
    crashes.RecordException("early");
    // The early exception is held back rather than lost: it is written, with its user, once
    // collection is enabled.
    EXPECT_FALSE(Folder.Read("crash_reports.jsonl"));
    crashes.SetCollectionEnabled(true);
    EXPECT_THAT(Folder.Read("crash_reports.jsonl").value().toStdString(),
                StartsWith(R"({"exception":"early","keys":{"user_id":"me"},"time":)"));

    All.Get<Analytics>().SetCollectionEnabled(true);
    for (int i = 0; i < 200; ++i) {
        All.Get<Analytics>().LogEvent("big", {{"text", QString(10'000, 'x')}});
    }
    for (const char* name : {"analytics.jsonl", "analytics.jsonl.old"}) {
        // `value` throws for a missing file, so this also demands that the events, about 2 MB of
        // text, have spilled into the ".old" file.
        EXPECT_LE(Folder.Read(name).value().size(), JsonLinesFile::MaxBytes);
    }
}

TEST_F(DesktopTest, EveryServiceAnswersWithoutAServer) {
    All.CreateAll();
    EXPECT_THROW(Await(All.Get<Identity>().SignInAnonymouslyAsync()), IdentityException);
    // Taking the launch link uses it up, so the second call gives nothing.
    EXPECT_EQ(Await(All.Get<DynamicLinks>().TakeLaunchLinkAsync()), QUrl("https://host/game"));
    EXPECT_EQ(Await(All.Get<DynamicLinks>().TakeLaunchLinkAsync()), std::nullopt);
}

} // namespace
} // namespace Chess::Testing
