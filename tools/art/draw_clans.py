"""The clans' coats of arms. Each differs from the others in emblem and in shield or colour."""

from icons import objects, treasure
from pieces import classic
from pieces.lathe import Finish
from portraits.pen import cloud, leaf, symmetric
from style import *

HEATER = symmetric("M64 5Q42 16 14 15C10 66 22 102 64 123")
BANNER = symmetric("M64 7L17 7L17 98L64 123")
ROUNDEL = circle(64, 64, 58)
HEXAGON = polygon([polar(64, 64, 63, angle) for angle in range(0, 360, 60)], 9)
CARTOUCHE = symmetric("M64 5Q46 18 28 8L10 28Q22 44 14 72Q14 104 44 112Q58 116 64 123")
ROSETTE = cloud(64, 64, 53, 53, 14)


def arms(outline, rim, field, emblem, scale=0.62):
    inner = place(solid(outline, gradient("side", field.base, field.shade), width=4), 64, 63.5, 0.83)
    return solid(outline, rim, "side") + inner + place(emblem, 64, 61, scale)


def flame():
    outer = "M64 120C18 118 10 74 34 44Q36 58 46 60Q40 26 72 6Q68 32 88 48Q94 42 94 34C122 70 112 118 64 120Z"
    return solid(outer, ORANGE) + flat(
        "M64 114C38 112 38 90 48 78L56 86Q54 66 68 54Q68 72 82 84C90 98 84 114 64 114Z", GOLD.light
    )


def anchor():
    flukes = both_sides(solid("M10 92L16 64L40 82Z", SILVER))
    return tube("M64 34V112M42 48H86M22 82Q32 112 64 112Q96 112 106 82" + circle(64, 22, 11), SILVER, 9) + flukes


def oak():
    trunk = solid(symmetric("M64 60L54 60Q58 102 38 118L64 118"), WOOD, "side")
    acorns = "".join(flat(circle(x, y, 6), GOLD.base) for x, y in [(40, 50), (64, 30), (88, 50), (64, 62)])
    return trunk + solid(cloud(64, 48, 46, 33, 10), GREEN) + acorns


def paw():
    toes = both_sides(turn(solid(ellipse(22, 58, 12, 17), IVORY), -25, 22, 58) + solid(ellipse(48, 30, 13, 19), IVORY))
    return toes + solid(symmetric("M64 58C44 58 44 76 32 86C18 106 40 120 64 110"), IVORY)


def moon():
    crescent = solid("M66 10A54 54 0 1 0 116 84A46 46 0 0 1 66 10Z", GOLD)
    return crescent + solid(star(96, 40, 24, 9, 4, 3), IVORY)


def winged_gem():
    feathers = "".join(solid(leaf(58, 88, x, y, 0.3), IVORY) for x, y in [(14, 94), (2, 58), (10, 18)])
    return both_sides(feathers) + solid(star(64, 76, 42, 24, 2, 3), RED, "side") + shine("M52 72L61 54")


def sun():
    face = both_sides(flat(circle(52, 60, 4.5), INK)) + line("M52 74Q64 86 76 74")
    return solid(star(64, 64, 64, 40, 12, 2), ORANGE) + solid(circle(64, 64, 34), GOLD) + face


def mountain():
    snow = flat("M52 22L70 55L60 50L52 60L45 50L35 55Z", WHITE)
    return solid("M50 108L88 44L122 108Z", SLATE, "side") + solid("M6 108L52 16L102 108Z", SILVER.shade) + snow


def draw():
    ivory = Finish(IVORY, GOLD)
    logos = (
        arms(HEATER, GOLD, BLUE, classic.knight(ivory)),
        arms(CARTOUCHE, GOLD, RED, treasure.crown(), 0.58),
        arms(BANNER, SILVER, GREEN, classic.rook(ivory), 0.7),
        arms(ROUNDEL, BRONZE, RED, objects.swords()),
        arms(HEXAGON, GOLD, SLATE, flame(), 0.6),
        arms(ROSETTE, WOOD, BLUE, anchor(), 0.58),
        arms(HEATER, WOOD, IVORY, oak(), 0.58),
        arms(HEXAGON, SILVER, ORANGE, paw(), 0.58),
        arms(BANNER, GOLD, NAVY, moon(), 0.56),
        arms(CARTOUCHE, SILVER, VIOLET, winged_gem()),
        arms(ROSETTE, GOLD, PINK, sun(), 0.6),
        arms(ROUNDEL, SILVER, TEAL, mountain(), 0.6),
    )
    for clan_avatar_id, logo in enumerate(logos, 1):
        write(f"clans/{clan_avatar_id}", logo)
