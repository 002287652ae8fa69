"""Famous players of chess history, for the Book."""

from style import *

from .backdrops import *
from .faces import *
from .pen import *
from .wardrobe import *

GREY = tone("#aeb6bf")


def _face(hair, skin=FAIR, outline=OVAL, iris="#6b4226", slant=0):
    return head(skin, outline) + eyes(bright(iris), scale=0.85) + brows(hair.shade, slant)


def _swept_back(hair):
    outline = symmetric("M64 20C42 18 29 34 34 62Q39 54 41 42Q50 34 64 38")
    return shape(outline, hair) + both_sides(stroke("M52 32Q53 26 58 24", hair.light, 2.2))


def _temples(hair):
    return both_sides(shape("M35 64Q28 44 42 33Q43 48 38 64Z", hair))


def philidor():
    curls = both_sides("".join(shape(ellipse(31, y, 9, 6.5), SNOW) for y in (70, 60, 50)))
    jabot = shape(cloud(64, 110, 8, 14, 8), SNOW)
    return checks(VIOLET) + robe(BLUE, GOLD) + jabot + _face(GREY, outline=ROUND) + smile() + _swept_back(SNOW) + curls


def morphy():
    return (
        disc(GOLD)
        + suit(BLACK)
        + bow_tie(NAVY)
        + _face(CHESTNUT, iris="#5d7f99")
        + smile(80, 6)
        + side_parting(CHESTNUT)
    )


def steinitz():
    auburn = tone("#a8623a")
    return checks(TEAL) + suit(SLATE) + _face(auburn, outline=ROUND) + _temples(auburn) + beard(auburn, 110)


def lasker():
    mane = shape(cloud(64, 44, 33, 24, 11), GREY)
    return (
        disc(BLUE)
        + suit(WOOD, NAVY)
        + mane
        + _face(SLATE)
        + glasses(radius=8.5)
        + moustache(SLATE, 77)
        + _swept_back(GREY)
    )


def capablanca():
    return rays(ORANGE) + suit(IVORY, RED) + _face(BLACK, PEACH, SQUARE) + grin() + _swept_back(BLACK)


def alekhine():
    return (
        checks(RED)
        + suit(NAVY, GOLD)
        + _face(BLOND, outline=SQUARE, iris="#3d8bd4", slant=2)
        + smirk()
        + side_parting(BLOND)
    )


def menchik():
    bob = shape(symmetric("M64 22C32 22 26 50 28 72Q30 84 44 82L64 82"), CHESTNUT)
    face = head(FAIR, ROUND) + eyes(lashes(), scale=0.85) + brows(CHESTNUT.shade) + lips()
    return disc(PINK) + shirt(TEAL, FAIR) + necklace(SNOW) + bob + face + centre_parting(CHESTNUT)


def euwe():
    return (
        checks(ORANGE)
        + suit(SLATE, BLUE)
        + _face(CHESTNUT)
        + glasses(CHESTNUT.shade)
        + smile(81)
        + _swept_back(CHESTNUT)
    )


def tal():
    waves = shape(cloud(64, 40, 30, 19, 9), BLACK)
    face = head(PEACH) + eyes(fierce(), scale=0.9) + brows(INK, 2, width=3.4) + smirk()
    return stars(VIOLET) + suit(BLACK, RED) + waves + face + _swept_back(BLACK)


def fischer():
    sandy = tone("#a9793f")
    return (
        rays(GREEN) + suit(BLUE, CRIMSON) + _face(sandy, iris="#5f7a45", slant=1) + smile(81, 6) + side_parting(sandy)
    )


ALL = (philidor, morphy, steinitz, lasker, capablanca, alekhine, menchik, euwe, tal, fischer)
