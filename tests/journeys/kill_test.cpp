#include "runtime/json.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gmock/gmock.h>

#include <iostream>
#include <map>
#include <random>

namespace Chess::Testing {
namespace {

/// How many kills, and the seed of their moments: CHESS_KILL_ROUNDS=200 CHESS_KILL_SEED=3.
constexpr int DefaultRounds = 6;
constexpr int DefaultSeed = 1;
constexpr int LongestKillDelayMs = 1500;
constexpr int CommandTimeoutMs = 120'000;
constexpr auto Pack = "chess_gold_big_pack";
constexpr int PackGold = 7000;
constexpr int FirstGold = 1000;
constexpr int FreeBoxGold = 100;
/// The free box of the rewards list is full again at every opening, however far the last run skipped ahead.
constexpr auto Configuration = R"({"rc_override": {"rv_list_reset_cooldown": -60}})";

int FromEnvironment(const char* name, int fallback) {
    bool isNumber = false;
    const int value = qEnvironmentVariableIntValue(name, &isNumber);
    return isNumber ? value : fallback;
}

/// The game in a process of its own, played through `chess-drive`, that can be killed without warning.
class DrivenGame {
public:
    DrivenGame(const QString& dataDirectory, const QString& configuration) {
        _process.setProgram(QCoreApplication::applicationDirPath() + "/chess-drive");
        _process.setArguments({"--data-dir", dataDirectory, "--config", configuration});
        _process.setProcessChannelMode(QProcess::SeparateChannels);
        _process.setStandardErrorFile(QProcess::nullDevice());
        _process.start();
        if (!_process.waitForStarted()) {
            throw std::runtime_error("chess-drive doesn't start");
        }
    }
    ~DrivenGame() { Kill(); }

    /// Sends a line without waiting for its answer.
    void Send(const QString& line) {
        _process.write((line + '\n').toUtf8());
        _process.waitForBytesWritten();
    }

    /// Sends a line and gives what it printed before "ok"; an "error: …" answer is given as its last line.
    QStringList Command(const QString& line) {
        Send(line);
        QStringList output;
        while (true) {
            while (!_process.canReadLine()) {
                if (!_process.waitForReadyRead(CommandTimeoutMs)) {
                    throw std::runtime_error("chess-drive gave no answer to " + line.toStdString());
                }
            }
            const QString answer = QString::fromUtf8(_process.readLine()).trimmed();
            if (answer == "ok") {
                return output;
            }
            output << answer;
            if (answer.startsWith("error:")) {
                return output;
            }
        }
    }

    void Kill() {
        if (_process.state() != QProcess::NotRunning) {
            _process.kill();
            _process.waitForFinished();
        }
    }

private:
    QProcess _process;
};

/// What a round can see in the data folder, between two runs of the game.
struct StoredState {
    int Gold = FirstGold;
    QString CreditedTransaction;
    QStringList UnfinishedTransactions;
    /// The rewards list's last claimed box, and when its free box was claimed.
    int LastClaimedBox = -1;
    qint64 FreeBoxClaimedAt = 0;
};

/// The game, killed at random moments of buying gold, of claiming the rewards list's free box and of playing,
/// and started again each time: it must reach the menu with its stored state whole, every payment the store
/// took and every claim it recorded credited, and none twice.
class KillJourney : public testing::Test {
protected:
    KillJourney() : _random(FromEnvironment("CHESS_KILL_SEED", DefaultSeed)) {}

    QString PathOf(const QString& file) const { return _folder.filePath(file); }

    /// Raises if a file that exists is not whole JSON.
    std::optional<Json> ReadJson(const QString& name) const {
        QFile file(PathOf(name));
        if (!file.open(QFile::ReadOnly)) {
            return std::nullopt;
        }
        const QByteArray text = file.readAll();
        const auto json = TryParseJson(text);
        if (!json) {
            throw std::runtime_error(name.toStdString() + " is damaged: " + text.left(200).toStdString());
        }
        return json;
    }

    StoredState Read() const {
        StoredState state;
        if (const auto preferences = ReadJson("preferences.json")) {
            if (preferences->contains("key_money_count")) {
                state.Gold = preferences->at("key_money_count").get<int>();
            }
            if (preferences->contains("key_credited_store_transactions")) {
                // A map is kept as its JSON text.
                const Json& stored = preferences->at("key_credited_store_transactions");
                const std::optional<Json> credited =
                    stored.is_string() ? TryParseJson(QByteArray::fromStdString(stored.get<std::string>()))
                                       : std::optional<Json>(std::in_place, stored);
                if (credited && credited->contains(Pack)) {
                    state.CreditedTransaction = credited->at(Pack).get<QString>();
                }
            }
            state.LastClaimedBox = preferences->value("key_rewards_list_last_claimed_reward_index", -1);
            // A 64-bit number is kept as its decimal text.
            state.FreeBoxClaimedAt =
                QString::fromStdString(
                    preferences->value("key_rewards_list_start_timer_timestamp_seconds", std::string("0")))
                    .toLongLong();
        }
        if (const auto unfinished = ReadJson("sandbox_store.json")) {
            for (const Json& purchase : *unfinished) {
                state.UnfinishedTransactions << purchase.at("transaction").get<QString>();
            }
        }
        return state;
    }

    /// Starts the game and waits for the menu, answering the consent sheet if it asks.
    std::unique_ptr<DrivenGame> Open() {
        auto game = std::make_unique<DrivenGame>(_folder.path(), _configuration);
        for (int attempt = 0; attempt < 120; ++attempt) {
            const QString screen = game->Command("list").join('\n');
            if (screen.contains("HomeView")) {
                game->Command("advance 3"); // for the store to hand over what it holds
                return game;
            }
            if (screen.contains("refuseConsentButton [tap]")) {
                game->Command("tap refuseConsentButton");
            }
            game->Command("advance 0.5");
        }
        ADD_FAILURE() << "The game doesn't reach the menu";
        return game;
    }

    /// The commands of one stretch of play, sent all at once, so that the kill may land anywhere in them.
    enum class Stretch { Buying, Claiming, Playing };

    Stretch Pick() {
        constexpr std::array stretches{Stretch::Buying, Stretch::Buying, Stretch::Claiming, Stretch::Playing,
                                       Stretch::Playing};
        return stretches.at(std::uniform_int_distribution(0, int(stretches.size()) - 1)(_random));
    }

    static QStringList Flow(Stretch stretch) {
        switch (stretch) {
        case Stretch::Buying:
            return {"tap shopTab", QString("tap %1/buyButton").arg(Pack), "tap payButton", "advance 1",
                    "tap menuTab"};
        case Stretch::Claiming:
            return {"tap rewardsListButton", "advance 1", "tap rewardBox0/claimButton", "advance 1",
                    "tap RewardsListPopup/closeButton"};
        case Stretch::Playing:
            return {"tap newGameButton", "advance 2", "tap playButton",
                    "advance 2",         "move e2e4", "advance 3",
                    "move d2d4",         "advance 3", "tap GameScene/backButton"};
        }
        return {};
    }

    QTemporaryDir _folder;
    const QString _configuration = [this] {
        QFile file(PathOf("kill_test_config.json"));
        if (!file.open(QFile::WriteOnly) || file.write(Configuration) < 0) {
            throw std::runtime_error("the configuration can't be written");
        }
        return file.fileName();
    }();
    std::mt19937 _random;
};

TEST_F(KillJourney, AKilledGameStartsAgainWithEveryPaymentAndClaimCreditedOnce) {
    const int rounds = FromEnvironment("CHESS_KILL_ROUNDS", DefaultRounds);
    std::map<Stretch, int> killed;
    int purchases = 0;
    int claims = 0;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        auto game = Open();
        const StoredState before = Read();
        EXPECT_THAT(before.UnfinishedTransactions, testing::IsEmpty()) << "a payment was not delivered";

        const Stretch stretch = Pick();
        for (const QString& line : Flow(stretch)) {
            game->Send(line);
        }
        QThread::msleep(std::uniform_int_distribution(0, LongestKillDelayMs)(_random));
        game->Kill();
        ++killed[stretch];
        const StoredState atKill = Read();

        game = Open();
        const StoredState after = Read();
        for (const QString& transaction : atKill.UnfinishedTransactions) {
            EXPECT_EQ(after.CreditedTransaction, transaction) << "a payment was lost";
        }
        const bool isCredited = after.CreditedTransaction != before.CreditedTransaction;
        // What is left once the pack is taken off can only be the free box, once or not at all.
        const int claimedGold = after.Gold - before.Gold - (isCredited ? PackGold : 0);
        EXPECT_THAT(claimedGold, testing::AnyOf(0, FreeBoxGold)) << "gold paid twice or not at all";
        const bool isClaimed = claimedGold == FreeBoxGold;
        const bool wasPaidAtTheKill =
            atKill.Gold - before.Gold -
                (atKill.CreditedTransaction != before.CreditedTransaction ? PackGold : 0) ==
            FreeBoxGold;
        EXPECT_EQ(isClaimed, wasPaidAtTheKill) << "a claim was lost, or paid again at the start";
        if (atKill.LastClaimedBox == 0 && atKill.FreeBoxClaimedAt != before.FreeBoxClaimedAt) {
            EXPECT_TRUE(isClaimed) << "a claim was recorded but not paid";
        }
        if (isClaimed) {
            EXPECT_EQ(after.LastClaimedBox, 0) << "a paid box can be claimed again";
        }
        purchases += isCredited ? 1 : 0;
        claims += isClaimed ? 1 : 0;
        game->Kill();
    }
    RecordProperty("purchases", purchases);
    RecordProperty("claims", claims);
    std::cout << "kills while buying: " << killed[Stretch::Buying]
              << ", while claiming: " << killed[Stretch::Claiming]
              << ", while playing: " << killed[Stretch::Playing] << "; purchases credited: " << purchases
              << ", claims credited: " << claims << '\n';
}

} // namespace
} // namespace Chess::Testing
