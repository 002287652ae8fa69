"""Currencies, chests and prizes."""

from style import *

CROWN = polygon([(24, 96), (12, 36), (42, 60), (64, 24), (86, 60), (116, 36), (104, 96)], 3)
BOLT = polygon([(52, 6), (96, 6), (77, 47), (108, 47), (42, 126), (55, 73), (22, 73)], 6)
DIGITS = (
    "M55 54L67 45V83", "M52 55C53 40 77 41 76 56C75 66 58 72 52 83H77", "M53 50C62 39 84 50 63 63C88 66 68 94 52 78"
)
PLACES = (GOLD, SILVER, BRONZE)


def coin():
    face = (
        solid(circle(64, 64, 54), GOLD, width=6)
        + flat(circle(64, 64, 41), GOLD.shade)
        + flat(circle(65, 66, 38), "#ffd95a")
    )
    stamp = place(flat(CROWN, "#d9820c") + line("M29 109H99", "#d9820c", 12), 65, 62, 0.5)
    return face + stamp + shine("M20 50Q27 26 50 19", 5)


def stack(x, bottom, count):
    coins = ""
    for level in range(count):
        at, y = x + (0, 2, -1)[level % 3], bottom - 10 * level
        edge = solid(f"M{at - 22} {y - 10}v10a22 10 0 0 0 44 0v-10Z", tone(GOLD.shade), "side", 3.5)
        coins += (
            edge
            + solid(ellipse(at, y - 10, 22, 10), GOLD.base, width=3.5)
            + flat(ellipse(at, y - 10, 13, 4.5), GOLD.light)
        )
    return coins


def gold_small():
    return stack(46, 92, 4) + place(coin(), 84, 80, 0.56)


def gold_pile():
    return (
        stack(62, 82, 6)
        + stack(98, 94, 4)
        + stack(29, 102, 3)
        + place(coin(), 72, 94, 0.48)
        + sparkle(104, 22, 11, GOLD.light)
    )


def sack(material, emblem):
    neck = solid("M48 40L34 14Q44 6 54 14Q64 4 74 14Q84 6 94 14L80 40Z", material, "side")
    body = solid("M48 38C20 56 10 82 16 100Q22 118 64 118T112 100C118 82 108 56 80 38Z", material)
    return (
        neck + body + tube("M46 39H82", GOLD, 6, 4) + shine("M26 82Q28 66 39 56", 4, 0.45) + place(emblem, 64, 81, 0.46)
    )


def bolt():
    facet = flat("M57 13H72L50 62H34Z", VIOLET.light, 0.8)
    return solid(BOLT, VIOLET, "low", 6) + facet


def flask():
    glass = solid("M51 22V44C8 62 18 120 64 120S120 62 77 44V22Z", "#efe4ff")
    potion = flat(
        "M30 72Q47 64 64 72T98 72C104 96 88 115 64 115S24 96 30 72Z", gradient("round", VIOLET.base, VIOLET.shade)
    )
    cork = solid(box(53, 6, 22, 16, 4), WOOD, "side", 4) + solid(box(45, 19, 38, 11, 5), SILVER, "side", 4)
    return glass + potion + cork + place(solid(BOLT, GOLD.light, width=9), 64, 84, 0.42)


def bright_star(material=GOLD):
    return solid(star(64, 68, 61, 31, 5, 9), material) + shine("M54 46L63 28", 5)


def xp():
    badge = solid(polygon([polar(64, 64, 60, 60 * i) for i in range(6)], 10), BLUE)
    return (
        badge
        + line(polygon([polar(64, 64, 48, 60 * i) for i in range(6)], 7), BLUE.light, 3)
        + solid(star(64, 66, 36, 18, 5, 5), IVORY, width=4)
    )


def crown():
    pearls = "".join(solid(circle(x, y, 8), GOLD, width=4) for x, y in ((15, 37), (64, 22), (113, 37)))
    band = solid(box(20, 90, 88, 18, 7), GOLD, "low")
    gem = solid(polygon([(64, 56), (74, 69), (64, 82), (54, 69)], 2), RED, "side", 3.5)
    return solid(CROWN, GOLD, "side") + pearls + band + gem + shine("M26 60L30 79")


def trophy(metal=GOLD):
    handles = both_sides(tube("M34 28H15C13 52 24 62 42 66", metal, 6, 4.5))
    stem = solid("M56 74H72Q70 92 84 100H44Q58 92 56 74Z", metal, "side")
    cup = (
        solid("M31 18H97C98 58 86 80 64 80S30 58 31 18Z", metal, "side") + solid(box(26, 10, 76, 13, 6), metal, "side")
    )
    foot = solid(box(34, 99, 60, 19, 5), WOOD, "side") + line("M55 109H73", metal.base)
    return handles + stem + cup + foot + flat(star(63, 48, 17, 8, 5, 2), WHITE, 0.9) + shine("M39 32Q39 48 44 58", 3.5)


def medal(metal, digit):
    ribbon = solid("M24 6H52L76 48H48Z", BLUE, "side", 4.5) + solid("M104 6H76L52 48H80Z", RED, "side", 4.5)
    disc = solid(circle(64, 78, 43), metal) + solid(circle(64, 78, 32), metal.light, width=3, ink=metal.shade)
    return ribbon + disc + move(line(digit, INK, 9), 0, 14)


def laurel_branch(metal):
    leaf = solid("M0 0Q-11 -12 0 -27Q11 -12 0 0Z", metal, "side", 3)
    leaves = ""
    for angle in range(298, 200, -22):
        x, y = polar(64, 64, 46, angle)
        sprays = (0,) if angle == 298 else (-32, 34)
        leaves += "".join(move(turn(leaf, angle + 90 + spray, 0, 0), x, y, 0.9) for spray in sprays)
    return place(tube("M70 116Q22 104 18 62", metal, 3, 3) + leaves, 64, 60, 0.92)


def chest(planks, metal, is_open, hoard=None):
    """Open, it holds coins unless `hoard` draws something else."""
    body = solid(box(14, 66, 100, 50, 7), planks, "low") + line("M16 84H112M16 100H112", INK, 2.5, 0.4)
    body += both_sides(
        solid(box(22, 66, 14, 50), metal, "side", 4) + flat(circle(29, 90, 2.3) + circle(29, 105, 2.3), INK)
    )
    body += solid(box(10, 63, 108, 12, 5), metal, "low", 4.5)
    latch = (
        solid("M52 56H76V78Q76 88 64 91Q52 88 52 78Z", metal, "side", 4)
        + flat(circle(64, 70, 4.5), INK)
        + line("M64 71V80", INK, 4)
    )
    if not is_open:
        lid = solid("M14 64V50Q14 22 42 22H86Q114 22 114 50V64Z", planks, "low") + line("M19 39H109", INK, 2.5, 0.4)
        straps = both_sides(solid("M22 64V48Q22 24 38 21H49Q36 28 36 48V64Z", metal, "side", 4))
        return lid + straps + shine("M54 30H72", 3.5, 0.5) + body + latch
    lid = solid(polygon([(20, 64), (10, 10), (118, 10), (108, 64)], 12), metal, "side")
    lid += solid(polygon([(29, 62), (22, 20), (106, 20), (99, 62)], 6), mix(planks.shade, INK, 0.35), width=3)
    hoard = hoard or "".join(
        place(coin(), x, y, 0.27) for x, y in ((64, 42), (47, 50), (82, 49), (32, 60), (96, 60), (56, 60), (74, 61))
    )
    glints = sparkle(36, 32, 9) + sparkle(94, 30, 7)
    return lid + glow(64, 48, 46, GOLD.light) + hoard + body + move(latch, 0, 9) + glints


def gift():
    parcel = solid(box(20, 56, 88, 60, 7), RED, "side") + solid(box(13, 40, 102, 23, 6), RED, "side")
    bow = both_sides(solid("M64 40C54 4 26 8 30 26Q34 40 64 40Z", GOLD) + line("M60 37Q52 28 44 26", INK, 3))
    return parcel + solid(box(53, 40, 22, 76), GOLD, "side", 4.5) + bow + solid(box(55, 29, 18, 16, 6), GOLD, width=4)


def pictures():
    drawn = {
        "gold": coin(),
        "gold_small": gold_small(),
        "gold_pile": gold_pile(),
        "gold_sack": sack(WOOD, coin()) + place(coin(), 106, 106, 0.3),
        "energy": bolt(),
        "energy_small": place(bolt(), 44, 58, 0.72, -10) + place(bolt(), 80, 70, 0.84, 6),
        "energy_pile": (
            place(bolt(), 32, 72, 0.64, -20)
            + place(bolt(), 98, 74, 0.64, 16)
            + place(bolt(), 64, 62, 0.96)
            + sparkle(112, 22, 10, VIOLET.light)
        ),
        "energy_flask": flask(),
        "xp": xp(),
        "star": bright_star(),
        "star_empty": solid(star(64, 68, 61, 31, 5, 9), SLATE),
        "sparkle": glow(64, 64, 44, GOLD.light, 0.7) + sparkle(64, 64, 62),
        "crown": crown(),
        "trophy": trophy(),
        "trophy_silver": trophy(SILVER),
        "trophy_bronze": trophy(BRONZE),
        "laurels": both_sides(laurel_branch(GOLD)),
        "laurels_silver": both_sides(laurel_branch(SILVER)),
        "laurels_bronze": both_sides(laurel_branch(BRONZE)),
        "gift": gift(),
    }
    for index, (metal, digit) in enumerate(zip(PLACES, DIGITS)):
        drawn[f"medal_{index + 1}"] = medal(metal, digit)
    for name, planks, metal in (("wood", WOOD, SLATE), ("silver", BLUE, SILVER), ("gold", RED, GOLD)):
        drawn[f"chest_{name}"] = chest(planks, metal, is_open=False)
        drawn[f"chest_{name}_open"] = chest(planks, metal, is_open=True)
    return drawn
