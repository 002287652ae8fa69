"""Warriors, rulers and other figures out of history and myth."""

from style import *

from .backdrops import *
from .faces import *
from .pen import *
from .wardrobe import *


def pirate():
    hat = symmetric("M64 9Q44 9 36 26Q24 30 12 26Q16 52 40 46Q54 41 64 42")
    skull = (
        stroke("M55 35L73 27M55 27L73 35", WHITE, 2.4)
        + dots(WHITE, 6, (64, 24))
        + dots(INK, 1.5, (61.5, 24), (66.5, 24))
    )
    patch = stroke("M36 70L90 50", width=2.4) + detail("M68 58L85 54Q87 71 77 71Q68 71 68 58Z", BLACK)
    face = head(TAN, SQUARE) + move(bright(), 52, 63) + beard(GINGER) + patch + earrings(GOLD)
    return (
        waves(TEAL)
        + suit(CRIMSON)
        + face
        + shape(hat, BLACK)
        + stroke("M17 33Q22 46 40 42Q64 34 88 42Q106 46 111 33", GOLD.base)
        + skull
    )


def ninja():
    sword = cord("M88 104L110 62", RED, 6) + cord("M93 77L109 86", GOLD, 3)
    ties = shape(leaf(36, 44, 8, 30), RED) + shape(leaf(36, 44, 10, 58), RED)
    slit = detail(box(39, 53, 50, 21, 10), PEACH, "low") + eyes(fierce(), 62)
    band = cord("M35 44Q64 37 93 44", RED, 7) + detail(star(64, 41, 8, 3, 4), SILVER)
    return (
        disc(ORANGE)
        + sword
        + robe(BLACK, SLATE)
        + ties
        + shape(ellipse(64, 58, 32, 36), BLACK)
        + slit
        + band
        + stroke("M52 82Q64 87 76 82", BLACK.light)
    )


def knight():
    plume = shape("M60 26C50 0 92 -2 108 18Q112 32 106 44Q102 30 92 28Q94 34 90 38Q82 22 68 28Z", RED)
    helmet = shape(symmetric("M64 21C40 21 32 38 32 56L33 86Q46 98 64 100"), SILVER, "side")
    visor = detail(symmetric("M64 54L38 50L39 66L64 70"), INK) + eyes(glowing(BLUE.light), 59, scale=0.8)
    vents = both_sides(stroke("M44 76V83M50 77V86M56 78V88", width=2.4))
    return (
        checks(BLUE)
        + armour(SILVER, BLUE)
        + plume
        + helmet
        + visor
        + vents
        + cord("M34 47L64 51L94 47M64 23V98", GOLD, 3)
        + shine("M42 38Q45 30 53 28", 3)
    )


def pharaoh():
    cloth = shape(symmetric("M64 15Q38 15 30 32L13 82L34 96L36 118L50 118L52 90L64 90"), GOLD)
    stripes = both_sides(
        stroke(
            "M31 38L40 42M27 50L37 53M23 62L35 64M19 74L36 76M26 86L42 85M39 102H48M39 111H47M42 24L47 36M55 19L57 34",
            "#2b58c0",
            4.5,
        )
    )
    face = head(BROWN) + eyes(lashes()) + both_sides(stroke("M46 65L39 66")) + brows(INK) + smile(80, 6)
    cobra = cord("M36 45Q64 32 92 45", GOLD, 7) + detail(leaf(64, 44, 64, 18, 0.45), TEAL) + dots(RED.base, 2, (64, 29))
    return rays(VIOLET) + torso(TEAL) + necklace(GOLD, 4) + cloth + stripes + cord("M64 94V106", NAVY, 6) + face + cobra


def samurai():
    guard = shape(symmetric("M64 30L34 38Q18 56 14 82Q26 88 40 84L64 84"), CRIMSON) + both_sides(
        stroke("M23 60L36 62M19 72L36 74", GOLD.base, 2.4)
    )
    face = head(PEACH, SQUARE) + eyes(fierce()) + stroke("M58 85H70") + moustache(BLACK)
    bowl = shape(symmetric("M64 20C42 20 33 32 32 50Q48 47 64 53"), BLACK)
    crest = shape(symmetric("M64 33Q42 30 36 5Q24 40 64 46"), GOLD) + beads(RED, 6, (64, 39))
    return peaks(BLUE) + armour(CRIMSON, GOLD) + guard + face + bowl + crest


def jester():
    horns = both_sides(shape("M64 46Q54 10 28 14Q12 18 12 42Q22 30 30 34Q36 38 35 50Z", VIOLET)) + shape(
        "M50 46Q50 18 64 8Q78 18 78 46Z", GREEN
    )
    bells = beads(GOLD, 5, (12, 45), (116, 45), (64, 9)) + cord("M35 49Q64 40 93 49", GOLD, 5)
    ruff = shape(star(64, 98, 30, 17, 8), GREEN)
    face = (
        head(FAIR)
        + flat(star(76, 65, 13, 7, 2), VIOLET.base)
        + eyes(bright("#3f9a4a"), 64, right=happy())
        + laugh(77, 1.15)
        + beads(RED, 4, (64, 72))
    )
    return checks(GOLD) + torso(VIOLET) + ruff + face + horns + bells


def thunder_god():
    bolt = shape("M112 50L94 88L105 88L97 122L122 78L110 78L121 50Z", GOLD, "side")
    face = head(TAN, SQUARE) + eyes(glowing(BLUE.light)) + eyes(fierce(BLUE.base)) + brows(SNOW.base, 3, 54, 5)
    curls = shape(cloud(64, 94, 22, 17, 10), SNOW) + laugh(81, 0.7) + moustache(SNOW)
    return (
        stars(BLUE)
        + shape(cloud(64, 58, 36, 36, 13), SNOW)
        + robe(SNOW, GOLD)
        + face
        + centre_parting(SNOW)
        + curls
        + laurel(GOLD)
        + bolt
    )


def warrior_goddess():
    crest = shape("M52 30L44 8Q64 -1 84 8L76 30Z", RED) + stroke("M55 9L58 22M64 7V22M73 9L70 22", RED.shade)
    helmet = shape(symmetric("M64 20C38 20 30 38 31 60Q30 78 42 86L41 56Q50 48 58 52L64 58"), GOLD)
    face = head(TAN) + eyes(lashes("#5b8c9c"), 65) + lips(y=81)
    spear = cord("M110 128V50", WOOD, 3) + detail(leaf(110, 56, 110, 22, 0.35), SILVER, "side")
    return (
        rays(TEAL)
        + spear
        + long_hair(CHESTNUT)
        + armour(GOLD, TEAL)
        + crest
        + face
        + helmet
        + stroke("M38 44Q52 36 64 44Q76 36 90 44", GOLD.shade, 2.4)
        + shine("M43 34Q47 28 54 26", 3)
    )


def carnival_dancer():
    colours = [TEAL, PINK, GOLD, GREEN, GOLD, PINK, TEAL]
    plumes = "".join(
        shape(leaf(64, 58, *polar(64, 62, 60, -81 + 27 * i), 0.55), colour) for i, colour in enumerate(colours)
    )
    tiara = detail(symmetric("M64 26L55 38L43 35L37 50Q50 43 64 47"), GOLD) + beads(PINK, 3.6, (64, 39))
    face = head(DARK) + centre_parting(BLACK) + eyes(sly(TEAL.base)) + laugh() + earrings(GOLD, 5)
    return stars(VIOLET) + plumes + shirt(PINK, DARK) + necklace(GOLD) + face + tiara


def masked_dancer():
    mask = detail(symmetric("M64 58Q50 48 28 50Q32 76 52 73Q60 72 64 67"), GOLD, "low")
    face = head(FAIR) + mask + eyes(sly(VIOLET.shade, "#3f9a4a")) + smirk(82)
    hat = (
        shape(leaf(84, 34, 116, 4), PINK)
        + shape(symmetric("M64 14Q46 14 40 26L14 28Q24 46 44 43L64 50"), VIOLET)
        + stroke("M22 32Q30 41 45 38L64 45L83 38Q98 41 106 32", GOLD.base, 2.4)
    )
    return (
        stars(CRIMSON)
        + long_hair(BLACK, 94)
        + torso(VIOLET)
        + shape(cloud(64, 99, 27, 9, 12), SNOW, "low")
        + beads(TEAL, 4, (64, 116))
        + face
        + hat
    )


def king():
    ermine = both_sides(dots(INK, 1.6, (30, 104), (39, 109), (40, 99)))
    face = (
        head(PEACH, ROUND)
        + eyes(bright("#3d8bd4"))
        + brows(CHESTNUT.base, width=4)
        + beard(CHESTNUT, 108)
        + big_nose(PEACH)
    )
    return (
        rays(GOLD)
        + fur_cloak(CRIMSON)
        + ermine
        + beads(GOLD, 7, (64, 118))
        + shape(cloud(64, 56, 32, 24, 11), CHESTNUT)
        + face
        + crown(39)
    )


def queen():
    collar = both_sides(
        shape("M56 108L16 92Q20 84 12 74Q22 72 20 60L50 78Z", IVORY) + stroke("M22 76L44 92", IVORY.shade)
    )
    face = (
        head(BROWN)
        + eyes(sly(GOLD.base))
        + brows(INK)
        + lips()
        + centre_parting(BLACK)
        + beads(IVORY, 3, (33, 76), (95, 76))
    )
    return (
        rays(VIOLET)
        + collar
        + shape(cloud(64, 46, 33, 24, 10), BLACK)
        + shirt(TEAL, BROWN)
        + necklace(IVORY)
        + face
        + move(crown(36, TEAL), 9.6, 1, 0.85)
    )


def viking():
    horns = both_sides(shape("M38 44Q8 42 16 8Q22 28 44 28Z", IVORY) + stroke("M22 33L27 26", IVORY.shade))
    face = (
        head(FAIR, SQUARE)
        + eyes(fierce("#3d8bd4"), 62)
        + shape(leaf(64, 100, 64, 128), GINGER)
        + beard(GINGER, 112)
        + cord("M60 112H68", GOLD, 3)
        + big_nose(FAIR)
    )
    return waves(BLUE) + fur_cloak(SLATE, WOOD) + horns + face + dome_helmet(SILVER, BRONZE)


def shieldmaiden():
    wings = both_sides("".join(shape(leaf(38, 44, x, y, 0.28), SNOW) for x, y in [(8, 36), (10, 20), (22, 8)]))
    paint = both_sides(stroke("M42 73H51M44 77H50", BLUE.shade, 2))
    face = head(FAIR) + paint + eyes(lashes("#3d8bd4"), 64) + smirk(82)
    return (
        peaks(TEAL)
        + fur_cloak(NAVY, SILVER)
        + beads(GOLD, 6, (64, 112))
        + braids(BLOND, RED)
        + wings
        + face
        + dome_helmet(SILVER, GOLD)
    )


def lantern_lady():
    pins = both_sides(cord("M52 26L24 12", GOLD, 2) + beads(RED, 3.6, (23, 12)))
    face = (
        head(FAIR)
        + eyes(sly(PINK.base))
        + brows(INK, width=2)
        + lips()
        + centre_parting(BLACK)
        + flower(88, 36, 10, PINK)
    )
    ribs = "".join("M98 124L{} {}".format(*polar(98, 124, 32, angle)) for angle in range(-44, 40, 18))
    fan = shape("M98 124L68 108A34 34 0 0 1 123 101Z", IVORY) + stroke(ribs, RED.base, 1.6)
    return (
        disc(TEAL)
        + pins
        + shape(ellipse(64, 20, 16, 13), BLACK)
        + shape(ellipse(64, 54, 37, 30), BLACK)
        + robe(RED, GOLD)
        + face
        + fan
    )


def flower_maiden():
    blooms = [(34, 46, PINK), (94, 46, PINK), (46, 32, IVORY), (82, 32, IVORY), (64, 26, VIOLET)]
    face = head(PEACH) + eyes(lashes("#3f9a4a")) + laugh(78, 0.8) + centre_parting(GINGER)
    greenery = both_sides(detail(leaf(40, 38, 20, 28), GREEN) + detail(leaf(56, 28, 46, 12), GREEN))
    return (
        jungle(GREEN)
        + long_hair(GINGER, 118)
        + shirt(IVORY, PEACH)
        + face
        + greenery
        + "".join(flower(x, y, 11, petals) for x, y, petals in blooms)
    )
