/*
 * Checks what reaches the log and the crash reports: prefixes, breadcrumbs, redirected standard
 * output and player details. The fixture collects log lines in Logs and reports in Fakes.Crashes.
 */
#include "core/log/crashlytics_exceptions.h"
#include "core/log/system_console_redirector.h"
#include "fixture/game_test.h"

#include <iostream>

namespace Chess::Testing {
namespace {

using LogTest = GameTest;

TEST_F(LogTest, WithTheConsoleOffOnlyBreadcrumbsAreBuilt) {
    Log::Info("plain");
    Log::SetEnabled(false);
    // With the log off the text function must not even be called; ADD_FAILURE fails the test if it
    // is.
    Log::Info([] { return ADD_FAILURE(), "unread"; });
    Log::Warning([] { return "kept"; }, &Time, Log::Breadcrumb);
    EXPECT_EQ(Logs, QStringList{"plain"});
    EXPECT_EQ(Fakes.Crashes.Breadcrumbs, QStringList{"W: [Clock] kept"});
}

template <class T>
struct Box {};
namespace Inner {
struct Probe {};
} // namespace Inner

TEST_F(LogTest, AnObjectPrefixIsItsClassNameWithoutNamespaces) {
    const Inner::Probe probe;
    const Box<Inner::Probe> box;
    Log::Info("one", &probe);
    // Only the namespaces around the class itself are cut; the template argument keeps its full
    // name.
    Log::Info("two", &box);
    Log::Info("three", "StorageEntry");
    Log::Info("four");
    EXPECT_EQ(Logs,
              QStringList({"[Probe] one", "[Box<Chess::Testing::(anonymous namespace)::Inner::Probe>] two",
                           "[StorageEntry] three", "four"}));
}

TEST_F(LogTest, StandardOutputArrivesInWholeLines) {
    Get<SystemConsoleRedirector>().Redirect();
    // A line is passed on once its newline arrives, so "unfinished" is never logged, even when the
    // restart ends the redirection.
    std::cout << "depth " << 4 << std::endl << "unfinished";
    Restart();
    EXPECT_EQ(Logs, QStringList{"depth 4"});
}

TEST_F(LogTest, AProfileExceptionNamesThePlayer) {
    Get<CrashlyticsExceptions>().LogPlayerProfileException({"Ann", "PL", 7}, "Incomplete");
    EXPECT_EQ(Fakes.Crashes.UserId, "Unregistered");
    EXPECT_EQ(Fakes.Crashes.Keys.values(), QStringList({"7", "PL", "Ann"}));
    EXPECT_EQ(Fakes.Crashes.Exceptions, QStringList{"Incomplete"});
}

} // namespace
} // namespace Chess::Testing
