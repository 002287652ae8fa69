"""The arena: its stadium, its emblem, the point that games are played for, and the chests of its prizes."""

from icons.objects import swords
from icons.treasure import chest
from style import *

SANDSTONE = Tone("#fff3d6", "#f2cf94", "#d3a062")
SHIELD = "M64 8Q86 20 110 20V62Q110 102 64 121Q18 102 18 62V20Q42 20 64 8Z"


def tier(left, top, height, arches):
    """One ring of arches, bulging towards the viewer."""
    right, sag = 128 - left, 7
    wall = solid(
        f"M{left} {top}Q64 {top + 2 * sag} {right} {top}v{height}Q64 {top + height + 2 * sag} {left} {top + height}Z",
        SANDSTONE,
        "side",
        2.5,
    )
    for index in range(arches):
        across = 2 * (index + 0.5) / arches - 1
        x = 64 + (64 - left) * across * (1.08 - 0.14 * across**2)
        half = (64 - left) / arches * (0.62 - 0.25 * across**2)
        foot = top + height - 2 + sag * (1 - across**2)
        rise = height * 0.68 - half
        wall += flat(f"M{x - half:.1f} {foot:.1f}v{-rise:.1f}a{half:.1f} {half:.1f} 0 0 1 {2 * half:.1f} 0v{rise:.1f}Z", WOOD.shade)
    return wall + line(f"M{left} {top}Q64 {top + 2 * sag} {right} {top}", RED.base, 1.6)


def pennant(x, y, material):
    return line(f"M{x} {y}v-22", INK, 2) + solid(f"M{x} {y - 22}l13 4.5l-13 4.5Z", material, "low", 2)


def stadium():
    """128 units wide and 96 tall."""
    bowl = solid(ellipse(64, 44, 50, 10), SANDSTONE.shade, width=2.5) + flat(ellipse(64, 46, 42, 6.5), WOOD.shade)
    flags = mirror(pennant(111, 44, BLUE)) + pennant(111, 44, RED)
    return flags + bowl + place(swords(), 64, 28, 0.44) + tier(14, 44, 20, 7) + tier(8, 63, 23, 7)


def emblem():
    disc = solid(circle(64, 64, 54), GOLD, width=4) + solid(circle(64, 64, 46), RED, width=3)
    return disc + move(stadium(), 5, 14, 0.92)


def point():
    return solid(SHIELD, BLUE) + solid(star(64, 62, 33, 15, 5, 3), GOLD, width=4) + shine("M29 32V56")


def broken_shield():
    crack = line("M68 12L56 40L74 58L54 82L66 98L62 119", INK, 6)
    return solid(SHIELD, SLATE) + crack + shine("M29 32V56", opacity=0.4)


def draw():
    write("arena/stadium", stadium() + sparkle(33, 14, 4) + sparkle(97, 9, 3), 128, 96)
    write("arena/emblem", emblem())
    write("arena/point", point())
    write("arena/broken_shield", broken_shield())
    for name, planks, metal in (("violet", VIOLET, GOLD), ("red", RED, GOLD), ("brown", WOOD, SILVER)):
        write(f"arena/chest_{name}", chest(planks, metal, False))
