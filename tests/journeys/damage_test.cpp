#include "account/signed_in/account.h"
#include "core/config/game_remote_config.h"
#include "journey_support/journey.h"

#include <QDirIterator>

namespace Chess::Testing {
namespace {

using testing::HasSubstr;

/// What a faulty server or a careless editor may put in any key.
const std::vector<std::pair<const char*, Json>> Garbage{
    {"a word", "bogus"},
    {"an empty string", ""},
    {"broken JSON", R"({"id": [1, 2, )"},
    {"a JSON value of another kind", Json{{"x", Json::array({1, "two"})}}},
    {"a huge number", "99999999999999999999999999"},
    {"a number past 32 bits", std::int64_t{1} << 40},
    {"a negative number", -5},
    {"zero", 0},
};

/// Files that only the game writes, and files whose emptiness is a state of their own.
bool IsAnEmptyFileSound(const QString& file, double keptShare) {
    static const QStringList writtenOnly{"crash_reports.jsonl", "analytics.jsonl"};
    // An empty database is a new one, an empty answer is one taken back, and an empty file of server
    // values is one that its editor is still writing.
    static const QStringList emptyIsValid{"backend/backend.sqlite", "sandbox_consent.txt",
                                          "backend/remote_config.json"};
    return writtenOnly.contains(file) || (keptShare == 0 && emptyIsValid.contains(file));
}

struct DamageJourney : Journey {
    /// Each stored file, by its path in the data folder. The locks are no content.
    QStringList StoredFiles() {
        QStringList files;
        const QDir folder(LaunchOptions.DataDirectory);
        for (QDirIterator it(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();) {
            if (const QString file = folder.relativeFilePath(it.next()); !file.endsWith(".lock")) {
                files << file;
            }
        }
        files.sort();
        return files;
    }

    void Truncate(const QString& file, double keptShare) {
        QFile stored(QDir(LaunchOptions.DataDirectory).filePath(file));
        ASSERT_TRUE(stored.resize(static_cast<qint64>(stored.size() * keptShare))) << file.toStdString();
    }

    std::filesystem::path Folder() const { return LaunchOptions.DataDirectory.toStdString(); }
    void KeepFolder(const std::filesystem::path& copy) {
        std::filesystem::copy(Folder(), copy, std::filesystem::copy_options::recursive);
    }
    void RestoreFolder(const std::filesystem::path& copy) {
        std::filesystem::remove_all(Folder());
        std::filesystem::copy(copy, Folder(), std::filesystem::copy_options::recursive);
    }
};

TEST_F(DamageJourney, ATruncatedFileCountsAsAbsentAndIsLogged) {
    Start();
    ASSERT_TRUE(RunUntil([this] { return !Get<Accounts::Account>().NakamaId().isEmpty(); }));
    Tap("shopTab");
    Tap("chess_gold_big_pack/buyButton");
    Tap("payButton");
    WaitGone("payButton");
    Tap("menuTab");
    Tap("newGameButton");
    Wait("GameScene");
    Stop();
    // The stored answer is left as it is, to be read.
    ConsentsToAds.reset();

    const QStringList files = StoredFiles();
    ASSERT_THAT(files, testing::IsSupersetOf({"preferences.json", "cpu_game_0.pso", "sandbox_store.json",
                                              "identity.local.json", "backend/backend.sqlite"}));
    const QTemporaryDir kept;
    const std::filesystem::path played = kept.filePath("played").toStdString();
    KeepFolder(played);
    for (const double keptShare : {0.0, 0.5}) {
        for (const QString& file : files) {
            SCOPED_TRACE(Format("{} cut to {}%", file, keptShare * 100).toStdString());
            RestoreFolder(played);
            Truncate(file, keptShare);
            ForgetLog();
            Launch();
            WaitUntil([this] { return IsShown("HomeView") || CanTap("refuseConsentButton"); }, "the menu");
            if (CanTap("refuseConsentButton")) {
                Tap("refuseConsentButton");
            }
            Wait("HomeView");
            Stop();
            // The backend has no log of the game's; it warns.
            const QStringList problems = TakeProblems();
            for (const QString& problem : problems) {
                EXPECT_THAT(problem.toStdString(), HasSubstr(file.toStdString()));
            }
            if (!IsAnEmptyFileSound(file, keptShare)) {
                EXPECT_TRUE(Logged(file) || !problems.isEmpty());
            }
            if (HasFatalFailure()) {
                return;
            }
        }
    }
}

struct RemoteGarbage : DamageJourney, testing::WithParamInterface<std::pair<const char*, Json>> {};

TEST_P(RemoteGarbage, TheGameStartsWhateverTheServerPutsInAnyKey) {
    Start();
    const QStringList keys = Get<GameRemoteConfig>().KeyNames();
    ASSERT_THAT(keys, testing::IsSupersetOf({"gold_hint_cost", "challenges_fens"}));
    const Json defaults = Remote;
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        Remote = defaults;
        Remote[key.toStdString()] = GetParam().second;
        Restart();
        if (HasFatalFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RemoteGarbage, testing::ValuesIn(Garbage), [](const auto& kind) {
    QString name = kind.param.first;
    return name.replace(' ', '_').toStdString();
});

} // namespace
} // namespace Chess::Testing
