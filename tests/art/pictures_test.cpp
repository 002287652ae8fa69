/*
 * Checks the SVG pictures and the skin table that are packed as Qt resources. Pictures are
 * rendered at the size of a small board square and judged by their pixels, while the table is read
 * as JSON and its picture links are turned into resource paths.
 */
#include "runtime/json.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <gmock/gmock.h>

namespace Chess {
namespace {

constexpr int SmallSquarePixels = 40;

// A file that cannot be opened reads as empty, and parsing an empty skin table then throws.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fill is needed because a new QImage holds uninitialized pixels. The result is also what a
// picture that draws nothing is compared with.
QImage Blank() {
    QImage image(SmallSquarePixels, SmallSquarePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Render(const QString& path) {
    QImage image = Blank();
    QPainter painter(&image);
    QSvgRenderer(path).render(&painter);
    // Ends painting explicitly, because the return value is made before the painter's destructor
    // would run.
    painter.end();
    return image;
}

// Turns "qrc:/art/a.svg" into ":/art/a.svg", the form that QFile and QSvgRenderer open.
QString PathOf(const Json& url) {
    return ":" + QUrl(url.get<QString>()).path();
}

Json SkinTable() {
    return Json::parse(Read(":/skins/skins.json").toStdString());
}

/// The mean grey, from 0 to 255, of a picture's opaque pixels.
int Brightness(const QImage& image) {
    int sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Half-transparent edge pixels are left out, so solid areas alone set the mean: greys
            // 200 and 100 give 150.
            if (qAlpha(image.pixel(x, y)) == 255) {
                sum += qGray(image.pixel(x, y));
                ++count;
            }
        }
    }
    // A picture without opaque pixels gives 0 instead of a division by zero.
    return sum / std::max(count, 1);
}

TEST(Pictures, AllDrawSomethingAndUseOnlyWhatQtSupports) {
    const QRegularExpression unsupported("<(filter|mask|clipPath|style|text|pattern)\\b");
    QDirIterator pictures(":/art", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    // Without this, an empty resource folder would pass with nothing checked.
    ASSERT_TRUE(pictures.hasNext());
    while (pictures.hasNext()) {
        const QString path = pictures.next();
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(Render(path) != Blank());
        EXPECT_FALSE(QString::fromUtf8(Read(path)).contains(unsupported));
    }
}

TEST(SkinTable, HoldsTheCatalogueAndNamesOnlyPackedPictures) {
    const Json table = SkinTable();
    std::vector<int> ids;
    for (const Json& skin : table.at("skins")) {
        ids.push_back(skin.at("id"));
    }
    // The order counts too, and the ids have gaps: 8 and 11 to 14 are not in the table.
    EXPECT_THAT(ids, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 9, 10, 15, 16, 17, 18));

    // Flattening puts the leaves of the nested table on one level, so links are found at whatever
    // depth they stand.
    for (const Json& value : table.flatten()) {
        if (value.is_string() && value.get<QString>().startsWith("qrc:")) {
            EXPECT_TRUE(QFile::exists(PathOf(value))) << value;
        }
    }
}

TEST(SkinTable, TheSidesAreToldApartOnASmallBoard) {
    constexpr int LeastBrightnessGap = 50;
    constexpr size_t PieceKinds = 6;
    const Json table = SkinTable();
    Json skins = table.at("skins");
    skins.push_back(table.at("practice"));
    for (const Json& skin : skins) {
        for (size_t kind = 0; kind < PieceKinds; ++kind) {
            const int white = Brightness(Render(PathOf(skin.at("white").at(kind))));
            const int black = Brightness(Render(PathOf(skin.at("black").at(kind))));
            // The gap is signed: 180 against 120 passes, while 120 against 180 fails although the
            // sides differ as much.
            EXPECT_GE(white - black, LeastBrightnessGap) << skin.at("white").at(kind);
        }
    }
}

} // namespace
} // namespace Chess
