/*
 * Checks which avatars have a motion and how AvatarView swaps a moving picture for a still one.
 * The first test asks the catalogue directly. The others build a view from QML, change its
 * avatarId with Run, let time pass with Play and read the result from properties or the log.
 */
#include "core/avatars/avatar_provider.h"
#include "kit_support/kit_test.h"

namespace Chess::Testing {
namespace {

using Avatars = KitTest;

TEST(AvatarCatalogue, OnlyTheWonAvatarsMoveAndEachMotionHasItsLayers) {
    int moving = 0;
    // Both ends are included, so 86 ids are tried, and an empty motion name marks an avatar that
    // stays still.
    for (int id = 0; id <= 85; ++id) {
        const QString motion = AvatarProvider::ProvideAvatarAnimationTemplate(id);
        if (motion.isEmpty()) {
            continue;
        }
        ++moving;
        SCOPED_TRACE(id);
        EXPECT_TRUE(QStringList({"breathe", "sway", "hop", "shine"}).contains(motion))
            << motion.toStdString();
        EXPECT_TRUE(QFile::exists(QString(":/art/avatars/moving/%1_back.svg").arg(id)));
        EXPECT_TRUE(QFile::exists(QString(":/art/avatars/moving/%1_figure.svg").arg(id)));
    }
    EXPECT_EQ(moving, 11);
    EXPECT_EQ(AvatarProvider::ProvideAvatarAnimationTemplate(-1), "");
}

TEST_F(Avatars, AMovingAvatarIsMadeOnceAndKeptWhileAStillOneIsShown) {
    Show(R"(AvatarView { id: view; avatarId: 7; useAnimation: true })");
    EXPECT_EQ(Run("view.animated"), false);
    EXPECT_TRUE(Find("stillAvatar"));

    Run("view.avatarId = 50");
    Play(100ms);
    EXPECT_EQ(Run("view.animated"), true);
    EXPECT_FALSE(Find("stillAvatar"));
    // Identity is compared with ===, so a new animation object for the same id would log false
    // even if it looked the same.
    Run("log(view._animation.playing); var made = view._animation; view.setAvatar(50); log(view._animation "
        "=== made)");
    EXPECT_EQ(TakeLog(), "true true") << "the same moving avatar is not made again";
    Play(100ms);
    EXPECT_LT(Number("view._animation.children[1].transform[2].y"), -5) << "avatar 50 hops";
    Play(500ms);
    EXPECT_EQ(Number("view._animation.children[1].transform[2].y"), 0) << "and lands";

    // No time passes between these steps, so the switch must take effect at once. The first log
    // gives animated, the id, the hidden animation's playing flag and whether the object is the
    // same one.
    Run(R"(var made = view._animation; view.avatarId = 7;
           log([view.animated, view.currentAvatarId, made.playing, view._animation === made].join(' '));
           view.avatarId = 50; log([view._animation === made, made.playing].join(' ')))");
    EXPECT_EQ(TakeLog(), "false 7 false true true true")
        << "a still avatar hides and stops the moving one, which plays again when shown again";
}

TEST_F(Avatars, PlacesWithoutAnimationAndMissingAvatarsShowStillPictures) {
    // Avatar 50 can move, so only the missing useAnimation keeps the first view still. The second
    // asks for animation, but id 500 has no picture.
    Show(R"(Column { AvatarView { id: list; avatarId: 50 }
                     AvatarView { id: missing; avatarId: 500; useAnimation: true } })");
    EXPECT_EQ(Run("list.animated || missing.animated"), false);
    EXPECT_EQ(Run("list.children[0].source"), "avatars/50");
    EXPECT_EQ(Run("missing.children[0].source"), "") << "an avatar the catalogue lacks draws nothing";
    EXPECT_EQ(Run("missing.currentAvatarId"), 500);
}

} // namespace
} // namespace Chess::Testing
