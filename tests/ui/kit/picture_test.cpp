/*
 * Checks how pictures share, keep and let go of their textures, and what size they take from their
 * drawings. Middle and Textures look at the window from outside: one draws a frame and reads a
 * pixel, the other counts the textures on show. A change to a picture reaches that count after a
 * new frame, so a frame is drawn between the two.
 */
#include "kit_support/kit_test.h"
#include "ui/framework/look/picture.h"

#include <QDirIterator>
#include <QImageReader>

namespace Chess::Testing {
namespace {

struct Pictures : KitTest {
    /// The colour at the middle of the named picture in a new frame.
    QColor Middle(const QString& name) {
        const QImage frame = Shot();
        const QQuickItem* item = Find(name);
        return item ? frame.pixelColor(item->mapToScene(item->boundingRect().center()).toPoint()) : QColor();
    }
    int Textures() { return Picture::TexturesShownIn(Window()); }
};

TEST_F(Pictures, OneImageShownTwiceHoldsOneTextureThatOutlivesEitherPicture) {
    Show(R"(Row {
        Picture { id: first; objectName: "first"; source: "icons/gold"; width: 300; height: 300 }
        Picture { id: second; objectName: "second"; source: "icons/gold"; width: 300; height: 300 }
        Picture { id: tinted; objectName: "tinted"; source: "icons/gold"; width: 300; height: 300; tint: "#0000ff" } })");
    const QColor gold = Middle("first");
    ASSERT_GT(gold.alpha(), 0);
    EXPECT_EQ(Middle("second"), gold);
    EXPECT_NE(Middle("tinted"), gold) << "a tint is an image of its own";
    // The gold image and its tinted variant are separate textures. Later counts are compared with
    // this one, so the rest of the scene does not matter.
    const int shown = Textures();

    Run("first.destroy()");
    EXPECT_EQ(Middle("second"), gold) << "the image outlives the picture that showed it first";
    EXPECT_EQ(Textures(), shown);

    Run("second.width = 200; second.height = 200");
    // At the smaller size only the alpha is compared. Back at the old size the whole colour must
    // match again.
    EXPECT_EQ(Middle("second").alpha(), gold.alpha());
    Run("second.width = 300; second.height = 300");
    EXPECT_EQ(Middle("second"), gold);

    Run("second.visible = false; tinted.visible = false");
    // The count follows what was last drawn, so the hidden pictures need this frame to let go.
    // Both textures drop out, as the first picture is already destroyed.
    Shot();
    EXPECT_EQ(Textures(), shown - 2) << "hidden pictures hold no texture";
    Run("second.visible = true");
    EXPECT_EQ(Middle("second"), gold);
    EXPECT_EQ(Textures(), shown - 1);
}

// Each frame begins to make its pictures' images before it draws any, and the first of them may go meanwhile.
TEST_F(Pictures, APictureThatGoesWhileItsImageIsMadeLeavesTheImageToTheNextOne) {
    Show(R"(Item {
        Picture { id: going; objectName: "going"; source: "brand/splash"; width: 700; height: 700; visible: false }
        Picture { id: next; objectName: "next"; source: "brand/splash"; width: 700; height: 700; visible: false } })");
    Run("going.visible = true");
    auto* going = Find("going");
    ASSERT_TRUE(going);
    // The handler has to disconnect itself, but its connection exists only after connect returns.
    // The shared pointer is copied into the handler first and filled afterwards. Without the
    // disconnect, the next frame would delete the picture a second time.
    const auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(&Window(), &QQuickWindow::afterAnimating, &Window(), [=] {
        QObject::disconnect(*once);
        // Deleted directly, so that it is gone within this very frame and not at a later turn of
        // the event loop.
        delete going;
    });
    Shot();
    ASSERT_FALSE(Find("going"));
    const int shown = Textures();

    Run("next.visible = true");
    EXPECT_GT(Middle("next").alpha(), 0);
    // The image that was begun for the deleted picture must not block the next one, which shows it
    // and adds one texture.
    EXPECT_EQ(Textures(), shown + 1);
}

TEST_F(Pictures, EachPackedDrawingTakesTheSizeThatQtsReaderGivesIt) {
    QDirIterator drawings(":/art", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    for (; drawings.hasNext(); ++count) {
        const QString path = drawings.next();
        Picture picture;
        // The source is the path without its root and ending: ":/art/icons/gold.svg" becomes
        // "icons/gold".
        picture.setProperty("source", path.mid(std::strlen(":/art/")).chopped(std::strlen(".svg")));
        EXPECT_EQ(QSizeF(picture.implicitWidth(), picture.implicitHeight()),
                  QSizeF(QImageReader(path).size()))
            << path.toStdString();
    }
    // With no drawings found the loop would check nothing and pass, so the count guards against an
    // empty listing.
    EXPECT_GT(count, 100);
}

} // namespace
} // namespace Chess::Testing
