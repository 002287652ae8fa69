"""Robots: three to collect, and the ten opponents of the engine's levels, from toy to tyrant."""

from style import *

from .backdrops import *
from .faces import *
from .pen import *
from .wardrobe import *


def _chassis(metal, light):
    neck = shape(box(53, 84, 22, 16, 2), SLATE) + stroke("M54 94H74")
    return move(torso(metal), 0, 6) + neck + beads(light, 6, (64, 115)) + shine("M61 114l2 -2", 1.6)


def _antenna(light, x=64, base=32):
    return cord(f"M{x} {base}V{base - 14}", SILVER, 2) + beads(light, 5, (x, base - 17))


def _bolts(metal, x=22):
    return both_sides(shape(box(x, 51, 14, 22, 5), metal))


def _grille(y=76):
    return detail(box(49, y, 30, 9, 3), IVORY.base) + stroke(f"M56.5 {y}v9M64 {y}v9M71.5 {y}v9", width=1.5)


def _lens(x, y, radius, light):
    return (
        shape(circle(x, y, radius), BLACK)
        + dots(light.base, radius * 0.62, (x, y))
        + dots(light.light, radius * 0.34, (x, y))
        + dots(WHITE, radius * 0.18, (x - radius * 0.3, y - radius * 0.3))
    )


def _war_mask(metal, light):
    skull = shape(symmetric("M64 24L42 28L31 46L34 76L52 96L64 98"), metal, "side")
    visor = detail(symmetric("M64 58L37 48L39 66L56 71L64 68"), INK) + eyes(glowing(light.base), 60, 14, 1.05)
    return (
        skull
        + visor
        + both_sides(stroke("M42 74L53 82V94"))
        + stroke("M59 82V90M64 81V91M69 82V90")
        + shine("M39 42L45 33", 2.6)
    )


def helper_robot():
    screen = (
        detail(box(37, 42, 54, 40, 14), DEEP.shade)
        + both_sides(stroke("M45 61Q51 50 57 61", TEAL.light, 3.6))
        + stroke("M56 69Q64 77 72 69", TEAL.light, 3)
    )
    return (
        checks(ORANGE)
        + _chassis(SNOW, TEAL)
        + _antenna(RED)
        + _bolts(TEAL, 20)
        + shape(box(29, 32, 70, 58, 21), SNOW)
        + screen
    )


def golden_robot():
    fins = both_sides(shape("M36 68L16 52L12 16L38 44Z", GOLD) + stroke("M20 36L23 50L31 57", BLUE.base, 2.6))
    return stars(BLUE) + armour(GOLD, BLUE) + fins + _war_mask(GOLD, BLUE) + detail(star(64, 36, 15, 8, 2), BLUE)


def cyborg():
    plate = (
        detail("M70 40L92 50Q94 74 80 87L70 74Z", SILVER)
        + _lens(78, 63, 8.5, RED)
        + stroke("M76 78L83 75", SILVER.shade)
    )
    hair = shape("M31 86C18 48 32 16 64 17Q92 16 96 44Q84 34 74 36Q62 50 42 50Q36 66 31 86Z", PINK) + stroke(
        "M40 36Q48 24 62 24", PINK.light, 2.6
    )
    face = head(BROWN) + move(lashes(TEAL.base), 52, 63) + plate + lips(VIOLET.shade)
    return (
        checks(NAVY)
        + glow(64, 60, 60, TEAL.base)
        + armour(BLACK, TEAL)
        + face
        + hair
        + stroke("M48 104L54 114V128M80 104L74 114V128", TEAL.light)
    )


def wind_up_toy():
    key = cord("M92 64H108", GOLD, 3) + cord(circle(111, 57, 5) + circle(111, 71, 5), GOLD, 2.6)
    sprout = stroke("M64 40V26", width=2.6) + detail(leaf(64, 28, 82, 16), GREEN) + detail(leaf(64, 28, 50, 18), GREEN)
    return (
        disc(GREEN)
        + _chassis(IVORY, GREEN)
        + key
        + sprout
        + shape(ellipse(64, 66, 32, 28), IVORY)
        + eyes(bead(), 64, 13, 1.3)
        + cheeks(75, 21)
        + smile(76, 5)
    )


def tin_can():
    funnel = shape("M40 38L59 20V9H69V20L88 38Z", RED, "side")
    face = (
        shape(box(36, 36, 56, 56, 8), SILVER, "side")
        + move(bright(), 52, 58, 1.4)
        + move(bright(), 77, 60, 0.95)
        + _grille()
    )
    return disc(GREEN) + _chassis(SILVER, RED) + _bolts(RED, 27) + face + funnel


def television():
    aerial = both_sides(stroke("M64 34L46 13", width=2.6) + beads(GOLD, 3.6, (45, 12)))
    screen = detail(box(31, 41, 54, 43, 11), TEAL.light) + move(eyes(bead(), 58, 11) + laugh(68, 0.9), -6)
    return (
        disc(TEAL)
        + _chassis(ORANGE, TEAL)
        + aerial
        + shape(box(24, 33, 80, 58, 11), ORANGE)
        + screen
        + beads(IVORY, 4, (94, 50), (94, 63))
        + stroke("M90 74H98M90 79H98")
    )


def periscope():
    return (
        disc(TEAL)
        + _chassis(GOLD, BLUE)
        + _antenna(BLUE, 78, 36)
        + _bolts(SLATE)
        + shape(symmetric("M64 26C38 26 31 46 31 62L31 84Q31 91 40 91L64 91"), GOLD)
        + _lens(64, 55, 17, BLUE)
        + _grille(77)
    )


def clockwork_professor():
    hat = (
        shape(box(45, 7, 38, 26, 3), CHESTNUT, "side")
        + cord("M36 33H92", CHESTNUT, 4)
        + detail(star(74, 22, 8, 6, 8), GOLD)
    )
    face = (
        shape(box(34, 32, 60, 60, 22), BRONZE)
        + _lens(51, 58, 8, GOLD)
        + _lens(77, 57, 12, GOLD)
        + moustache(SILVER, 75)
    )
    return checks(BLUE) + suit(CHESTNUT) + bow_tie(TEAL) + _bolts(GOLD, 25) + face + hat


def racer():
    visor = (
        detail("M30 50Q64 42 98 50L94 68Q64 74 34 68Z", INK)
        + stroke("M40 59H88", TEAL.base, 6)
        + stroke("M56 59H72", WHITE, 3)
    )
    fins = both_sides(shape("M34 70L20 58L20 26L38 48Z", SNOW))
    return (
        checks(BLUE)
        + armour(BLUE, TEAL)
        + fins
        + shape(ellipse(64, 59, 34, 36), BLUE)
        + stroke("M59 26V44M69 26V44", WHITE, 4)
        + visor
        + smirk(83)
    )


def mastermind():
    brain = (
        shape("M33 54C28 2 100 2 95 54Z", "#d8f3ff")
        + detail(cloud(64, 38, 21, 14, 10), PINK)
        + stroke("M64 25V48M48 36q5 -6 9 1M71 33q6 -4 8 4M52 44q4 -3 7 0M70 43q4 -3 7 1", PINK.shade)
    )
    face = (
        shape("M31 50H97V72Q92 95 64 95Q36 95 31 72Z", SILVER, "side")
        + eyes(sly(SLATE.base, VIOLET.base), 65, 14, 1.2)
        + _grille(79)
    )
    return rays(VIOLET) + _chassis(SILVER, VIOLET) + _bolts(VIOLET) + brain + shine("M40 36Q42 24 52 20", 2.6) + face


def sentinel():
    crest = shape("M54 30L58 5H70L74 30Z", ORANGE, "side")
    return rays(VIOLET) + armour(SLATE, ORANGE) + _bolts(ORANGE, 21) + crest + _war_mask(SILVER, ORANGE)


def warlord():
    horns = both_sides(shape("M36 56Q6 46 16 8Q22 32 44 34Z", SILVER) + detail("M22 108L12 84L36 100Z", SILVER))
    return stars(CRIMSON) + horns + armour(CRIMSON, GOLD) + _war_mask(RED, GOLD) + _lens(64, 40, 7, GOLD)


def emperor():
    cape = both_sides(shape("M52 112L10 100L6 56Q26 70 44 80Z", CRIMSON))
    return rays(GOLD) + cape + armour(BLACK, RED) + necklace(GOLD) + _war_mask(BLACK, RED) + crown(36)
