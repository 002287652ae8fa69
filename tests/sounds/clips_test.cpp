/*
 * Checks the format, loudness and hiss of the sound clips from their raw bytes. The helpers turn
 * the data behind the header into samples between -1 and 1, and the tests take peaks, end points
 * and a ratio of energies from them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// A plain WAV header is 44 bytes long, with the format fields from byte 20. A clip with further
// chunks before its data would have them read as sound.
constexpr qsizetype HeaderSize = 44;
constexpr qsizetype FormatOffset = 20;
// Scales 16 bits to the range from -1 to just under 1: -32768 becomes -1 and 16384 becomes 0.5.
constexpr double FullScale = 32768;

/// Uncompressed, one channel, 44,100 samples a second, 16 bits.
const QByteArray MonoFormat = QByteArray::fromHex("0100 0100 44ac0000 88580100 0200 1000");

std::vector<double> Samples(const QByteArray& wav) {
    std::vector<double> samples;
    // The condition leaves out half a sample at the end: of 47 bytes, the pair at 44 is read and
    // the single byte at 46 is not.
    for (qsizetype at = HeaderSize; at + 1 < wav.size(); at += 2) {
        samples.push_back(qFromLittleEndian<qint16>(wav.constData() + at) / FullScale);
    }
    return samples;
}

std::vector<double> Amplitudes(const QByteArray& wav) {
    std::vector<double> amplitudes = Samples(wav);
    std::ranges::transform(amplitudes, amplitudes.begin(), [](double sample) { return std::abs(sample); });
    return amplitudes;
}

/// The energy of the top octaves against the whole, in decibels. A fourth difference passes 8 kHz and more
/// and takes 24 dB off 2 kHz, where a knock or a bell has its body.
double Hiss(std::vector<double> samples) {
    // The sum of squares has to be taken now, because the passes below overwrite the samples.
    const double whole = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    for (int pass = 0; pass < 4; ++pass) {
        // The first element is copied and is no difference, so it is erased after each pass. From
        // 1, 3, 6 a pass makes 1, 2, 3 and keeps 2, 3.
        std::adjacent_difference(samples.begin(), samples.end(), samples.begin());
        samples.erase(samples.begin());
    }
    // Energies, not amplitudes, are compared, hence the factor 10: a tenth of the whole gives -10.
    return 10 * std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / whole);
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SoundClips, AreAudibleMonoWithoutClippingOrClicks) {
    const QFileInfoList clips = QDir(":/sounds").entryInfoList();
    // Without this an empty folder would pass, as the loop would check nothing.
    ASSERT_FALSE(clips.isEmpty());
    for (const QFileInfo& clip : clips) {
        SCOPED_TRACE(clip.fileName().toStdString());
        QFile file(clip.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray wav = file.readAll();
        // In any other format the samples would be misread, so the test stops here.
        ASSERT_EQ(wav.mid(FormatOffset, MonoFormat.size()), MonoFormat);

        const std::vector<double> amplitudes = Amplitudes(wav);
        ASSERT_FALSE(amplitudes.empty());
        EXPECT_GT(std::ranges::max(amplitudes), 0.1);
        EXPECT_LT(std::ranges::max(amplitudes), 0.9);
        // A clip that starts or ends away from zero clicks. The limit allows 32 of the 32768
        // steps.
        EXPECT_LT(amplitudes.front(), 0.001);
        EXPECT_LT(amplitudes.back(), 0.001);
    }
}

// Phone speakers make hiss shrill. Only paper is allowed its rustle.
TEST(SoundClips, KeepTheirHissDown) {
    const QStringList rustles{"paper_click.wav", "turn_page.wav"};
    const QFileInfoList clips = QDir(":/sounds").entryInfoList();
    ASSERT_FALSE(clips.isEmpty());
    for (const QFileInfo& clip : clips) {
        SCOPED_TRACE(clip.fileName().toStdString());
        // Each difference can double an amplitude, so the result may lie above 0. The limit of 6
        // lets the filtered energy be about four times the whole, that of -10 a tenth.
        EXPECT_LT(Hiss(Samples(Read(clip.filePath()))), rustles.contains(clip.fileName()) ? 6 : -10);
    }
}

} // namespace
