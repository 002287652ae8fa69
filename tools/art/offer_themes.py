"""What sets the special offers apart: two props, a backdrop, and the colours of the scene and the chest."""

from icons.treasure import BOLT, crown, trophy
from style import *

WIDTH, HEIGHT, GROUND = 400, 180, 128
SPECKS = ((28, 30), (70, 18), (128, 34), (140, 76), (262, 70), (276, 22), (340, 16), (376, 44), (22, 84), (380, 92))


class Theme(NamedTuple):
    emblem: str
    companion: str
    backdrop: str
    sky: tuple
    ground: str
    planks: Tone
    metal: Tone


def ring(drawing, count):
    return "".join(turn(drawing, i * 360 / count) for i in range(count))


def specks(colour):
    return "".join(sparkle(x, y, 4 + i % 3 * 2, colour) for i, (x, y) in enumerate(SPECKS))


def disc(colour, x=136, y=42):
    return glow(x, y, 38, colour, 0.7) + flat(circle(x, y, 21), colour)


def peaks(colour):
    return flat(
        polygon([(4, 134), (50, 62), (96, 110), (142, 56), (210, 130), (266, 60), (316, 112), (356, 70), (396, 134)], 8), colour
    )


def sea(colour):
    return (
        flat(box(3, 92, WIDTH - 6, 44), colour)
        + line("M16 104h22M122 102h20M256 106h24M362 102h22", WHITE, 2.5, 0.7)
    )


def paw():
    toes = both_sides(solid(ellipse(24, 58, 13, 17), ORANGE) + solid(ellipse(48, 30, 14, 19), ORANGE))
    return toes + solid("M64 56C84 56 108 92 98 108Q88 120 64 110Q40 120 30 108C20 92 44 56 64 56Z", ORANGE)


def acacia():
    crown_of_leaves = solid("M8 48Q8 30 34 28Q48 10 76 16Q100 14 106 30Q124 34 120 48Z", GREEN, "low")
    return tube("M64 118V80L40 48M64 84L90 48", WOOD, 8) + crown_of_leaves


def temple():
    columns = "".join(solid(box(x, 52, 15, 54), IVORY, "side", 4) for x in (19, 44, 69, 94))
    return (
        columns
        + solid(polygon([(6, 52), (64, 14), (122, 52)], 4), IVORY, "low")
        + solid(box(8, 104, 112, 14, 3), IVORY, "low")
        + flat(circle(64, 38, 6), GOLD.shade)
    )


def lotus():
    petal = "M64 108Q28 70 64 26Q100 70 64 108Z"
    return (
        solid(ellipse(64, 108, 52, 12), GREEN)
        + "".join(turn(solid(petal, PINK, "side", 4), a, 64, 106) for a in (-52, 52, -26, 26, 0))
    )


def cairn():
    return "".join(
        solid(ellipse(*stone), SLATE if i % 2 else SILVER) for i, stone in enumerate(((64, 102, 48, 18), (62, 74, 37, 16), (66, 49, 27, 14), (63, 28, 17, 11)))
    )


def pumpkin():
    body = both_sides(solid(ellipse(42, 76, 34, 42), ORANGE)) + solid(ellipse(64, 76, 28, 44), ORANGE, width=3)
    face = (
        both_sides(flat("M32 72L44 52L56 72Z", INK))
        + flat("M30 84L46 92L54 84L64 94L74 84L82 92L98 84Q90 110 64 110T30 84Z", INK)
    )
    return tube("M64 34Q62 20 74 14", GREEN, 9) + body + face


def ghost():
    sheet = solid("M22 116V56C22 0 106 0 106 56V116L92 104L78 118L64 104L50 118L36 104Z", SILVER, "side")
    return sheet + both_sides(flat(ellipse(49, 52, 7, 10), INK)) + flat(ellipse(64, 78, 8, 10), INK)


def snowflake():
    arms = "M64 64V10M50 22L64 36L78 22"
    return ring(line(arms, INK, 17), 6) + ring(line(arms, BLUE.light, 8), 6)


def fir():
    tiers = "".join(
        solid(polygon([(64 - w, y), (64, y - 48), (64 + w, y)], 6), TEAL, "side") for w, y in ((52, 106), (42, 80), (30, 54))
    )
    return solid(box(55, 100, 18, 20), WOOD, "side") + tiers + solid(star(64, 16, 14, 7, 5, 2), GOLD, width=3)


def egg(shell, paint):
    zigzag = line("M27 72L39 60L52 72L64 60L76 72L89 60L101 72", paint, 8)
    dots = "".join(flat(circle(x, y, 6), WHITE) for x, y in ((44, 92), (64, 98), (84, 92), (54, 38), (74, 38)))
    return solid("M64 8C92 8 108 56 108 78C108 134 20 134 20 78C20 56 36 8 64 8Z", shell) + zigzag + dots


def flower(petals, count):
    return (
        ring(solid(ellipse(64, 32, 90 / count + 4, 25), petals, width=4), count)
        + solid(circle(64, 64, 18), GOLD, width=4)
    )


def butterfly():
    wings = (
        solid("M62 68C50 126 4 108 28 72Z", VIOLET)
        + solid("M62 62C44 0 -8 20 16 60Q30 78 62 68Z", BLUE)
        + flat(circle(32, 46, 8), WHITE)
    )
    return both_sides(wings + line("M63 42Q60 26 50 20", INK, 4)) + tube("M64 44V92", NAVY, 8, 4)


def palm():
    frond = solid("M66 40Q92 14 122 46Q92 36 66 40Z", GREEN, "low", 4)
    fronds = "".join(turn(frond, angle, 66, 40) for angle in (-42, 0, 38))
    return (
        tube("M52 118Q70 84 66 42", WOOD, 11)
        + both_sides(fronds, 66)
        + both_sides(solid(circle(58, 48, 8), WOOD, width=4), 66)
    )


def pineapple():
    leaves = "".join(turn(solid("M64 50Q50 26 64 4Q78 26 64 50Z", GREEN, "side", 4), a, 64, 52) for a in (-36, 36, 0))
    return (
        leaves
        + solid(ellipse(64, 82, 34, 39), GOLD)
        + both_sides(line("M48 54L92 98M36 72L76 112M68 50L94 76", WOOD.base, 3))
    )


def mask():
    plumes = "".join(
        turn(solid(ellipse(64, 32, 11, 28), colour, "side", 4), a, 64, 74) for a, colour in ((-34, TEAL), (34, PINK), (0, GOLD))
    )
    face = solid("M64 62Q36 48 6 54Q8 108 44 106Q56 104 64 94Q72 104 84 106Q120 108 122 54Q92 48 64 62Z", VIOLET, "low")
    return plumes + face + both_sides(solid("M24 72Q44 66 54 84Q32 94 24 72Z", INK, width=3, ink=GOLD.base))


def balloons():
    bunch = ((34, 50, RED), (94, 48, TEAL), (64, 34, GOLD))
    return "".join(
        line(f"M{x} {y}Q{x} 90 64 120", INK, 3) + solid(ellipse(x, y, 23, 28), colour, width=4) for x, y, colour in bunch
    )


def sugar_skull():
    head = solid("M38 92C-6 62 20 10 64 10S134 62 90 92V108Q90 118 80 118H48Q38 118 38 108Z", IVORY)
    eye = flat(star(43, 60, 20, 14, 8, 3), PINK.shade) + flat(circle(43, 60, 11), INK)
    return (
        head
        + both_sides(eye)
        + flat("M64 74L72 88H56Z", INK)
        + line("M46 102H82M54 96V110M64 96V110M74 96V110", INK, 3)
        + flat(star(64, 30, 11, 6, 6, 2), TEAL.base)
    )


def horned_helmet():
    horns = both_sides(solid("M34 84Q-4 70 14 16Q20 52 44 56Z", IVORY, "side"))
    return (
        horns
        + solid("M24 94C20 26 108 26 104 94Z", SILVER)
        + solid(box(57, 40, 14, 76, 5), BRONZE, "side", 4)
        + solid(box(19, 86, 90, 16, 6), BRONZE, "low")
    )


def round_shield():
    quarters = ring(flat("M64 64V20A44 44 0 0 1 108 64Z", IVORY.base), 2)
    return (
        solid(circle(64, 64, 56), SLATE)
        + solid(circle(64, 64, 45), RED, width=3)
        + quarters
        + solid(circle(64, 64, 15), SILVER, width=4)
    )


def lantern():
    caps = solid(box(46, 14, 36, 13, 4), GOLD, "side", 4) + solid(box(46, 90, 36, 13, 4), GOLD, "side", 4)
    return (
        tube("M64 6V120", GOLD, 5, 3)
        + solid(ellipse(64, 58, 48, 37), RED)
        + line(ellipse(64, 58, 30, 36) + ellipse(64, 58, 11, 36), GOLD.base, 2.5)
        + caps
    )


def pagoda():
    storeys = ""
    for half, y in ((56, 90), (46, 62), (34, 34)):
        storeys += (
            solid(box(64 - half * 0.6, y, half * 1.2, 28), RED, "side", 4)
            + flat(box(58, y + 9, 12, 15, 3), GOLD.light)
        )
        storeys += solid(
            f"M{64 - half} {y - 8}Q52 {y - 6} 64 {y - 26}Q76 {y - 6} {64 + half} {y - 8}Q{56 + half} {y + 6} 64 {y + 4}Q{72 - half} {y + 6} {64 - half} {y - 8}Z", TEAL, "low", 4
        )
    return storeys


THEMES = {
    "safari": Theme(paw(), acacia(), disc(GOLD.light), ("#ff9440", "#ffe08a"), "#c98f3c", WOOD, ORANGE),
    "gods_and_heroes": Theme(
        solid(BOLT, GOLD, "low", 6), temple(), peaks("#dff0ff"), ("#3d8fe6", "#b0e0ff"), "#8fa9cf", IVORY, GOLD
    ),
    "zenith_of_zen": Theme(
        lotus(), cairn(), disc(RED.light) + peaks("#8cc7bb"), ("#bfeee2", "#fff6e0"), "#4f9f7d", TEAL, IVORY
    ),
    "halloween": Theme(
        pumpkin(), ghost(), specks(VIOLET.light) + disc(IVORY.base), ("#231a4d", "#7a44d8"), "#3a2b63", VIOLET, ORANGE
    ),
    "winter": Theme(
        snowflake(), fir(), peaks("#a9cdf2") + specks(WHITE), ("#2b5fae", "#8fd0ff"), "#d5e9fa", BLUE, SILVER
    ),
    "easter": Theme(
        egg(PINK, GOLD.light), egg(BLUE, GOLD.base), specks(WHITE), ("#c9a6ff", "#ffe6f0"), "#74cf5c", GOLD, PINK
    ),
    "spring_gambit": Theme(
        flower(PINK, 6), butterfly(), disc(GOLD.light) + peaks("#a5e39a"), ("#66c4ff", "#e0f7ff"), "#4fb844", GREEN, IVORY
    ),
    "tropical_paradise": Theme(
        pineapple(), palm(), disc(GOLD.light) + sea(TEAL.base), ("#39b4f5", "#c9f4ff"), "#f2cf85", TEAL, GOLD
    ),
    "rared_ari_zurorid": Theme(mask(), balloons(), specks(GOLD.light), ("#a02c96", "#ff8fb6"), "#5b2f9e", PINK, GOLD),
    "festival_of_souls": Theme(
        sugar_skull(), flower(ORANGE, 12), specks(GOLD.base), ("#3b1f6b", "#e0568a"), "#472463", NAVY, ORANGE
    ),
    "kings_fortune": Theme(crown(), trophy(), specks(GOLD.light), ("#24385f", "#5878d0"), "#b92f3a", RED, GOLD),
    "vikings_treasure": Theme(
        horned_helmet(), round_shield(), peaks("#6f8fa8") + sea(NAVY.base), ("#3f7690", "#bfe3df"), "#566b7a", WOOD, SILVER
    ),
    "oriental_charm": Theme(
        lantern(), pagoda(), disc(GOLD.light) + peaks("#a8394f"), ("#7c1f3d", "#ff9a5c"), "#5e1e35", RED, TEAL
    ),
}
