/*
 * Checks what the backend keeps, refuses or rebuilds when it starts. The restart tests share a
 * pattern: create players or read names, stop the backend, spoil or remove a file in its folder,
 * start it again there, then ask over HTTP who is still known. Files and folder rights change only
 * while no backend runs on that folder.
 */
#include "backend/users/computer_players.h"
#include "backend_support/test_socket.h"
#include "online/protocol/api_response.h"
#include "runtime/format.h"

#include <QDir>

namespace Chess::Backend {
namespace {

using namespace Testing;

// The lambda fills a local by reference, so this relies on Run returning only once the lambda is
// done.
QStringList ComputerPlayerNames(TestBackend& server) {
    QStringList names;
    server.Run([&](Services& parts) {
        for (const User& player : parts.Get<ComputerPlayers>().All()) {
            names.append(player.Name);
        }
    });
    return names;
}

// Qt reports the owner's rights and the current user's as separate flags, so both pairs belong
// here. Tests clear these bits from a file's permissions and expect nothing left; a file readable
// by all would leave ReadGroup and ReadOther.
constexpr QFile::Permissions OwnersOnly =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
/// As a file that an earlier version, a backup or an editor left.
constexpr QFile::Permissions ReadableByAll = OwnersOnly | QFile::ReadGroup | QFile::ReadOther;

/// Writes a damaged file that anyone may read.
void Damage(const QString& path, const QByteArray& content) {
    QFile file(path);
    // WriteOnly truncates, so empty content leaves a file of zero bytes. A failed ASSERT leaves
    // only this helper, and the calling test goes on.
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(content);
    file.close();
    ASSERT_TRUE(QFile::setPermissions(path, ReadableByAll));
}

TEST(ServerTest, ARestartDropsSocketsAndKeepsThePortAndTheComputerPlayers) {
    TestBackend server;
    const QUrl url = server.Url();
    const QStringList names = ComputerPlayerNames(server);
    EXPECT_EQ(names.size(), ComputerPlayers::FirstStartCount);
    EXPECT_TRUE(std::ranges::all_of(
        names, [](const QString& name) { return name.size() >= 3 && name.size() <= 12; }));
    TestSocket socket(server, server.NewPlayer().SessionToken);

    server.Stop();
    EXPECT_TRUE(socket.NextEvent().is_null());
    EXPECT_EQ(server.Call("GET", "/config").Status, 0);

    server.Start();
    EXPECT_EQ(server.Url(), url);
    EXPECT_EQ(ComputerPlayerNames(server), names);
}

TEST(ServerTest, RefusesAFolderOrAPortThatIsInUse) {
    const TestBackend running;
    // The second attempt gets a folder of its own, so that only the port can be the reason for its
    // refusal.
    const QTemporaryDir other;
    EXPECT_THROW(BackendThread({.DataDirectory = running.Folder.path()}), std::runtime_error);
    EXPECT_THROW(
        BackendThread({.DataDirectory = other.path(), .Port = static_cast<quint16>(running.Url().port())}),
        std::runtime_error);
}

TEST(ServerTest, ADamagedDatabaseCountsAsAbsentIsKeptEachTimeAndSignsNobodyOut) {
    TestBackend server;
    const TestPlayer ann = server.NewPlayer("Ann");
    const QString path = server.Folder.filePath("backend.sqlite");
    // Two rounds with different bytes show that the second damaged copy takes the next number and
    // leaves the first alone: `.damaged.1` holds 5000 times x and `.damaged.2` 5000 times y.
    for (const char damage : {'x', 'y'}) {
        server.Stop();
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(QByteArray(5000, damage));
        file.close();
        server.Start();
    }

    EXPECT_EQ(ComputerPlayerNames(server).size(), ComputerPlayers::FirstStartCount);
    for (const auto& [number, damage] : {std::pair{1, 'x'}, std::pair{2, 'y'}}) {
        QFile kept(Format("{}.damaged.{}", path, number));
        ASSERT_TRUE(kept.open(QFile::ReadOnly)) << number;
        EXPECT_EQ(kept.readAll(), QByteArray(5000, damage));
    }
    // Ann is unknown to the new database, but her token still says who she is.
    EXPECT_EQ(server.Call("GET", "/rooms/rooms", ann.IdToken).Body["error"]["type"],
              Online::ApiErrorType::RegistrationIncomplete);
}

TEST(ServerTest, ASigningKeyThatTheDatabaseKeptMovesToItsOwnFile) {
    TestBackend server;
    const TestPlayer ann = server.NewPlayer("Ann");
    const QString keyFile = server.Folder.filePath("signing_key");
    QFile file(keyFile);
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    const QString key = file.readAll();
    // Copies the key into the table, and the file goes after the stop, so the next start finds the
    // key in the table alone. Ann's old token is accepted only if that same key is in use again.
    server.Run(
        [&](Services& parts) { parts.Get<Database>().Execute("INSERT INTO signing_key VALUES (?)", key); });
    server.Stop();
    ASSERT_TRUE(QFile::remove(keyFile));

    server.Start();
    EXPECT_EQ(server.Call("GET", "/users/" + ann.UserId, ann.IdToken).Status, 200);
    EXPECT_TRUE(QFile::exists(keyFile));
}

TEST(ServerTest, ASigningKeyCutShortIsKeptAsideAndANewOneSignsEveryoneOut) {
    TestBackend server;
    const QString keyFile = server.Folder.filePath("signing_key");
    // One file is empty, the other holds 8 bytes. Each round needs a new Ann, since the key behind
    // the last one's token has been replaced.
    for (const auto& [number, damaged] : {std::pair{1, QByteArray()}, std::pair{2, QByteArray("23456789")}}) {
        const TestPlayer ann = server.NewPlayer("Ann");
        server.Stop();
        Damage(keyFile, damaged);

        server.Start();
        EXPECT_EQ(server.Call("GET", "/users/" + ann.UserId, ann.IdToken).Status, 401);
        EXPECT_FALSE(server.NewPlayer("Bob").SessionToken.isEmpty());
        QFile kept(Format("{}.damaged.{}", keyFile, number));
        ASSERT_TRUE(kept.open(QFile::ReadOnly)) << number;
        EXPECT_EQ(kept.readAll(), damaged);
        // Damage made the file readable by all, so the kept copy must have had its rights
        // narrowed.
        EXPECT_EQ(kept.permissions() & ~OwnersOnly, QFile::Permissions()) << number;
    }
}

TEST(ServerTest, EveryFileIsPrivateInAFolderThatOthersMayListButNotChange) {
    const QTemporaryDir parent;
    const QString folder = parent.filePath("shared");
    constexpr auto Listable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QDir().mkdir(folder) && QFile::setPermissions(folder, Listable));
    {
        // The inner block destroys this backend before the folder's rights change, so the refusal
        // at the end can't come from a folder in use.
        BackendThread backend(
            {.DataDirectory = folder, .ServerKey = "key", .Seed = 1, .IsClockManual = true});
        BackendCaller caller(backend, "key");
        const TestPlayer ann = caller.NewPlayer("Ann");
        EXPECT_EQ(caller
                      .Call("PUT", "/users/" + ann.UserId + "/properties/private", ann.IdToken,
                            {{"fcm_token", "device"}})
                      .Status,
                  200);
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
        // Without a lower bound the loop below would also pass on an empty listing.
        EXPECT_GE(files.size(), 5);
        for (const QFileInfo& file : files) {
            EXPECT_EQ(file.permissions() & ~OwnersOnly, QFile::Permissions())
                << file.fileName().toStdString();
        }
        EXPECT_TRUE(QFile::exists(QDir(folder).filePath("signing_key")));
    }

    ASSERT_TRUE(QFile::setPermissions(folder, Listable | QFile::WriteGroup));
    EXPECT_THROW(BackendThread({.DataDirectory = folder}), std::runtime_error);
}

TEST(ServerTest, ASchemaGrowsByItsNewStatementsOnly) {
    TestBackend().Run([](Services& parts) {
        Database& database = parts.Get<Database>();
        database.Define("notes", {"CREATE TABLE notes (text TEXT NOT NULL)"});
        // A null QString goes into a NOT NULL column, so the row exists only if it is stored as
        // something other than NULL.
        database.Execute("INSERT INTO notes VALUES (?)", QString());
        // The list repeats the first statement and appends one. CREATE TABLE would fail on the
        // existing table, so only the ALTER may run; the older row then reads the default, 4.
        database.Define("notes",
                        {"CREATE TABLE notes (text TEXT NOT NULL)", "ALTER TABLE notes ADD stars DEFAULT 4"});
        EXPECT_EQ(database.SelectOne("SELECT * FROM notes").value().Int("stars"), 4);
    });
}

} // namespace
} // namespace Chess::Backend
