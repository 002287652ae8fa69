/*
 * Runs a second game as a child process and talks to it line by line: a command goes to its input,
 * and output comes back until a line "ok" or one that starts with "error: ". Waiting goes through
 * the first player's driver, so the first game keeps running meanwhile.
 */
#include "journey_support/other_player.h"

#include "platform/sandbox/sandbox_consent.h"

#include <gtest/gtest.h>

namespace Chess::Testing {
namespace {

constexpr Duration AnswerPatience = 2min;

} // namespace

OtherPlayer::OtherPlayer(Driving::Driver& firstPlayer, const QStringList& arguments)
    : _firstPlayer(firstPlayer) {
    firstPlayer.SetSkipsTime(false);
    // Stored before the process starts, so that the second game finds an answer to the consent
    // question.
    SandboxConsent::StoreAnswer(DataFolder(_folder.path()), false);
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _process.start(QCoreApplication::applicationDirPath() + "/chess-drive",
                   QStringList{"--data-dir", _folder.path()} + arguments);
}

OtherPlayer::~OtherPlayer() {
    // The end of its input tells the process to finish, so this comes before the wait.
    _process.closeWriteChannel();
    _process.waitForFinished(AnswerPatience.count());
    EXPECT_TRUE(_process.exitStatus() == QProcess::NormalExit && _process.exitCode() == 0)
        << "The other player's game ended badly";
}

QStringList OtherPlayer::Do(const QString& command) {
    _process.write(command.toUtf8() + '\n');
    const auto hasAnswered = [this] {
        // An ended process also ends the wait, which would otherwise last the full two minutes.
        return _process.canReadLine() || _process.state() == QProcess::NotRunning;
    };
    for (QStringList output;;) {
        _firstPlayer.WaitUntil(hasAnswered, "the other player to " + command, AnswerPatience);
        const QString line =
            _process.canReadLine() ? _process.readLine().trimmed() : "error: the game has ended";
        if (line == "ok") {
            return output;
        }
        if (line.startsWith("error: ")) {
            throw Driving::DriverError("The other player, at \"" + command + "\": " + line);
        }
        output.append(line);
    }
}

} // namespace Chess::Testing
