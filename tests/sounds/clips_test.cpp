#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <vector>

namespace {

constexpr qsizetype HeaderSize = 44;
constexpr qsizetype FormatOffset = 20;
constexpr double FullScale = 32768;

/// Uncompressed, one channel, 44,100 samples a second, 16 bits.
const QByteArray MonoFormat = QByteArray::fromHex("0100 0100 44ac0000 88580100 0200 1000");

std::vector<double> Amplitudes(const QByteArray& wav) {
    std::vector<double> amplitudes;
    for (qsizetype at = HeaderSize; at + 1 < wav.size(); at += 2) {
        amplitudes.push_back(std::abs(qFromLittleEndian<qint16>(wav.constData() + at)) / FullScale);
    }
    return amplitudes;
}

TEST(SoundClips, AreAudibleMonoWithoutClippingOrClicks) {
    const QFileInfoList clips = QDir(":/sounds").entryInfoList();
    ASSERT_FALSE(clips.isEmpty());
    for (const QFileInfo& clip : clips) {
        SCOPED_TRACE(clip.fileName().toStdString());
        QFile file(clip.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray wav = file.readAll();
        ASSERT_EQ(wav.mid(FormatOffset, MonoFormat.size()), MonoFormat);

        const std::vector<double> amplitudes = Amplitudes(wav);
        ASSERT_FALSE(amplitudes.empty());
        EXPECT_GT(std::ranges::max(amplitudes), 0.1);
        EXPECT_LT(std::ranges::max(amplitudes), 0.9);
        EXPECT_LT(amplitudes.front(), 0.001);
        EXPECT_LT(amplitudes.back(), 0.001);
    }
}

} // namespace
