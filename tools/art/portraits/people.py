"""Everyday people and their trades."""

from style import *

from .backdrops import *
from .faces import *
from .pen import *
from .wardrobe import *


def student():
    hair = "M34 62Q26 44 32 32L26 27L40 24L40 15L54 19L64 10L72 18L88 15L87 24Q102 34 94 62L87 45L78 48L72 40L60 48L56 41L42 46Z"
    face = head(PEACH) + eyes(bright("#3d8bd4")) + brows(CHESTNUT.shade) + grin()
    return checks(BLUE) + hoodie(RED) + face + shape(hair, CHESTNUT) + stroke("M44 31Q52 24 62 24", CHESTNUT.light, 2.6)


def singer():
    face = head(DARK) + eyes(lashes()) + brows(INK) + laugh() + earrings(GOLD, 6)
    band = detail("M35 54Q36 26 64 26Q92 26 93 54Q84 38 64 38Q44 38 35 54Z", ORANGE)
    return disc(GOLD) + shape(cloud(64, 48, 42, 38, 15), BLACK) + shirt(TEAL, DARK) + face + band


def grandfather():
    tweed = tone("#8a8f6a")
    cap = shape("M31 46Q22 20 62 17Q104 16 98 46Z", tweed) + stroke("M62 19Q48 26 44 40M64 19Q80 26 84 40", tweed.shade)
    peak = shape("M33 47Q64 30 95 47Q64 51 33 47Z", tweed.shade)
    face = (
        head(FAIR, SQUARE) + eyes(bead(), scale=0.8) + glasses() + smile(84, 5) + moustache(SNOW, 76) + big_nose(FAIR)
    )
    return checks(GREEN) + suit(WOOD, RED) + both_sides(shape(cloud(34, 53, 5, 8, 6), SNOW)) + face + cap + peak


def schoolgirl():
    freckles = both_sides(dots(GINGER.shade, 0.9, (44, 73), (48, 75), (50, 72)))
    face = head(FAIR, ROUND) + eyes(lashes("#3f9a4a")) + freckles + laugh(78, 0.85)
    dungarees = both_sides(cord("M46 99L48 120", BLUE, 5)) + detail(box(44, 116, 40, 16, 3), BLUE)
    return hills(TEAL) + shirt(GOLD, FAIR) + dungarees + braids(GINGER, BLUE) + face + centre_parting(GINGER)


def gentleman():
    face = head(BROWN) + eyes(bright(), 64) + brows(INK, y=55) + beard(BLACK)
    return disc(ORANGE) + suit(SLATE, GOLD) + face + turban(tone("#3f6fd8"))


def disc_jockey():
    bob = shape(symmetric("M64 22C30 22 26 50 27 80Q28 94 44 92L64 92"), BLACK)
    face = (
        head(PEACH)
        + eyes(lashes(), right=happy())
        + smirk()
        + fringe(BLACK)
        + stroke("M82 32Q88 40 87 48", PINK.base, 4)
    )
    phones = cord("M28 56C24 6 104 6 100 56", TEAL, 5) + both_sides(shape(box(20, 51, 15, 28, 7), TEAL))
    return rays(PINK) + hoodie(VIOLET) + bob + face + phones


def librarian():
    cloth = tone("#d9578a")
    wrap = shape(symmetric("M64 18C34 18 26 42 27 64Q27 86 36 98Q44 116 64 118"), cloth)
    folds = stroke("M38 92Q60 112 90 90M50 108Q70 112 84 102", cloth.shade, 2.4)
    face = shape(symmetric("M64 34Q40 40 38 62C38 80 50 92 64 92"), TAN) + detail(
        "M43 47Q50 37 64 34Q78 37 85 47Q64 41 43 47Z", IVORY
    )
    features = cheeks(gap=17) + eyes(lashes()) + brows(INK) + smile(72, 3) + lips()
    return checks(TEAL) + torso(NAVY) + wrap + folds + face + features + flower(91, 42, 8, IVORY)


def skater():
    cap = shape("M33 47C30 12 98 12 95 47Z", GREEN) + shape(
        "M33 46Q70 34 112 46Q108 56 84 49Q58 44 33 49Z", IVORY, "low"
    )
    face = head(BROWN, SQUARE) + eyes(bright(), 64) + brows(INK, y=54) + grin(78, 12)
    return (
        rays(VIOLET) + shirt(ORANGE, BROWN) + necklace(GOLD, 2.4) + face + cap + detail(star(62, 31, 7, 3.4), GOLD.base)
    )


def grandmother():
    silver = tone("#d6d2e8")
    bun = cord("M44 8L82 24", WOOD, 2) + shape(circle(64, 20, 13), silver)
    face = head(TAN, ROUND) + eyes(happy()) + glasses(CRIMSON.base) + smile() + beads(IVORY, 2.8, (33, 74), (95, 74))
    return disc(GREEN) + shirt(VIOLET, TAN) + necklace(IVORY) + bun + face + centre_parting(silver)


def chef():
    hat = shape(cloud(64, 22, 30, 13, 8), SNOW) + shape(box(37, 30, 54, 16, 4), SNOW, "side")
    face = head(PEACH, ROUND) + eyes(happy(), 61) + laugh(80, 0.8) + moustache(BLACK, 74) + big_nose(PEACH, 70)
    return checks(RED) + torso(SNOW) + dots(INK, 1.8, (50, 120), (78, 120)) + neckerchief(RED) + face + hat


def painter():
    stripes = stroke("M30 110H98M25 120H103", NAVY.base, 4)
    beret = cord("M58 18L56 10", RED, 3) + shape("M26 42C16 16 84 6 98 30Q100 38 88 36Q60 30 40 44Q30 48 26 42Z", RED)
    face = head(FAIR) + eyes(lashes("#3d8bd4")) + lips() + stroke("M80 75l5 -2", BLUE.base, 3) + centre_parting(BLOND)
    brush = cord("M100 130L110 90", WOOD, 4) + detail(leaf(109, 94, 115, 70), VIOLET)
    return bubbles(TEAL) + shape(cloud(64, 62, 35, 32, 12), BLOND) + shirt(SNOW, FAIR) + stripes + face + beret + brush


def detective():
    coat = tone("#c9a56a")
    collar = both_sides(shape("M56 100L32 80L28 102L48 112Z", coat))
    face = head(PEACH, SQUARE) + eyes(sly(PEACH.shade)) + smirk(82) + brimmed_hat(SLATE, BLACK)
    lens = (
        cord("M90 78L102 112", WOOD, 4)
        + detail(circle(80, 65, 13), "#cdeeff")
        + move(bright(), 79, 65, 1.35)
        + cord(circle(80, 65, 13), GOLD, 2)
    )
    return stars(NAVY) + suit(coat, RED) + collar + face + lens


def aviator():
    cap = shape(symmetric("M64 19C34 19 27 40 28 62Q26 86 36 88Q42 86 40 62Q42 46 64 46"), WOOD)
    streamer = shape("M84 96Q102 80 122 88L116 96L121 104Q102 96 86 104Z", SNOW)
    face = head(TAN) + eyes(lashes("#3f9a4a"), 64) + grin(78, 9)
    return bubbles(BLUE) + torso(CHESTNUT) + streamer + scarf(SNOW) + face + cap + goggles(36, GOLD, BLUE)


def rancher():
    face = head(PEACH) + eyes(lashes(), right=happy()) + grin(78, 9) + centre_parting(CHESTNUT)
    hat = brimmed_hat(BRONZE, TEAL, 52, 10) + detail(star(64, 26, 7, 3.4), GOLD.base)
    return hills(ORANGE) + long_hair(CHESTNUT, 104) + torso(BLUE) + neckerchief(RED) + face + hat


def punk():
    crest = shape("M52 44L40 18L53 23L54 4L64 15L75 3L76 22L89 16L76 44Q64 50 52 44Z", PINK)
    studs = both_sides(dots(SILVER.base, 2, (28, 113), (33, 106), (40, 102)))
    face = head(FAIR) + eyes(sly(VIOLET.base, "#3f9a4a")) + brows(INK, 2) + lips(VIOLET.shade) + earrings(SILVER, 3)
    return rays(GREEN) + shirt(BLACK, FAIR) + studs + cord("M53 98Q64 104 75 98", RED, 3) + face + crest


def scientist():
    hair = shape(shaggy(64, 46, 35, 25, 11, 13), SNOW)
    face = head(FAIR) + eyes(bright("#3d8bd4")) + laugh(77, 1.1) + goggles(41, SLATE, GREEN)
    flask = shape(
        "M101 88H111V98L120 116Q121 122 114 122H98Q91 122 92 116L101 98Z", gradient("low", "#dff6ff", GREEN.base)
    )
    return bubbles(VIOLET) + hair + suit(SNOW) + bow_tie(ORANGE) + face + flask + beads(GREEN, 3, (106, 80), (112, 71))


def sea_captain():
    cap = shape("M36 40Q14 20 64 13Q114 20 92 40Z", SNOW, "low") + shape(box(35, 34, 58, 10, 3), NAVY)
    peak = shape("M35 44H93Q64 60 35 44Z", BLACK) + stroke("M64 20V32M60 23H68M57 28Q64 37 71 28", GOLD.shade, 2.4)
    face = head(TAN, SQUARE) + eyes(bead(), scale=0.9) + beard(SNOW) + big_nose(tone("#e8896a"))
    return (
        waves(BLUE)
        + torso(NAVY)
        + both_sides(cord("M25 109L38 102", GOLD, 5))
        + beads(GOLD, 2.6, (54, 118), (74, 118))
        + face
        + cap
        + peak
    )


def astronaut():
    helmet = (
        both_sides(shape(box(15, 48, 14, 26, 5), ORANGE))
        + shape(circle(64, 57, 43), SNOW)
        + shape(box(31, 30, 66, 58, 27), NAVY)
    )
    face = shape(OVAL, BROWN) + cheeks() + eyes(lashes()) + smile(72, 3) + grin(78, 9) + fringe(BLACK)
    panel = detail(box(49, 109, 30, 16, 3), SLATE) + dots(RED.base, 2.6, (57, 117)) + dots(GREEN.base, 2.6, (71, 117))
    return stars(NAVY) + torso(SNOW) + panel + helmet + move(face, 14, 15, 0.78) + shine("M38 54Q39 41 50 37", 3)


def surfer():
    board = shape(leaf(100, 124, 108, 8, 0.24), GOLD, "side") + stroke("M101 110L107 20", RED.base, 3)
    garland = "".join(
        flower(x, y, 8, petals)
        for x, y, petals in [(42, 99, PINK), (86, 99, PINK), (51, 109, IVORY), (77, 109, IVORY), (64, 114, RED)]
    )
    face = head(TAN) + side_parting(BLOND) + sunglasses(ORANGE) + grin(78, 11)
    return waves(TEAL) + board + shape(shaggy(64, 56, 30, 28, 10), BLOND) + torso(TAN) + garland + face


def monk():
    face = (
        head(PEACH, ROUND)
        + eyes(calm())
        + brows(SNOW.base, -3, width=5)
        + smile(80, 6)
        + shine("M47 41Q52 34 60 34", 3)
    )
    goatee = shape("M57 89Q64 92 71 89Q70 102 64 110Q58 102 57 89Z", SNOW)
    return (
        peaks(TEAL)
        + line(circle(64, 56, 42), GOLD.light, 4, 0.8)
        + robe(ORANGE, CRIMSON)
        + necklace(WOOD, 3.6)
        + face
        + goatee
    )
