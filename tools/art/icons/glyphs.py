"""Ivory signs for buttons. Their dark outline lets them sit on any colour."""

from style import *


def stroke(path, thickness=16, material=IVORY):
    return tube(path, material, thickness)


def joined(path, head, thickness=14, material=IVORY):
    """A stroke and a filled shape under one outline: an arrow."""
    contour = line(path, INK, thickness + 2 * OUTLINE) + solid(head, INK, width=4 + 2 * OUTLINE)
    return (
        contour
        + tube(path, material, thickness, 0, material.shade)
        + solid(head, material.base, width=4, ink=material.base)
    )


def back():
    return stroke("M106 64H26M58 28L22 64L58 100", 17)


def chevron():
    return stroke("M80 24L40 64L80 104", 18)


def step(x=0):
    return solid(polygon([(36 + x, 14), (112 + x, 64), (36 + x, 114)], 14), IVORY, "low")


def last():
    return step(-18) + solid(box(90, 22, 20, 84, 8), IVORY, "low")


def gear():
    teeth = ((40, -15), (54, -10), (54, 10), (40, 15))
    rim = polygon([polar(64, 64, radius, tooth * 45 + angle) for tooth in range(8) for radius, angle in teeth], 4)
    return solid(rim + circle(64, 64, 17), IVORY)


def restart():
    return joined("M102 76A39 39 0 1 1 88 37", polygon([(108, 18), (110, 56), (72, 54)]))


def magnifier(lens=BLUE.light):
    handle = stroke("M84 84L108 108", 16, WOOD)
    return handle + solid(circle(54, 54, 42), IVORY) + solid(circle(54, 54, 29), lens, width=4)


def bubble(material=IVORY):
    outline = "M38 18H90Q116 18 116 44V66Q116 92 90 92H60L34 113Q30 115 30 110L31 91Q12 87 12 66V44Q12 18 38 18Z"
    return solid(outline, material)


def share():
    nodes = "".join(solid(circle(x, y, 17), IVORY) for x, y in ((94, 29), (32, 64), (94, 99)))
    return stroke("M94 29L32 64L94 99", 8) + nodes


def pencil():
    body = solid(box(49, 20, 30, 74), GOLD, "side") + solid("M49 22V10Q49 0 59 0H69Q79 0 79 10V22Z", PINK, "side")
    point = solid("M49 94H79L64 126Z", IVORY, "side") + flat("M57 112H71L64 126Z", INK)
    return turn(body + point + shine("M57 31V84", 3), 45)


def trash():
    can = solid(polygon([(26, 38), (102, 38), (94, 116), (34, 116)], 9), IVORY, "side")
    lid = stroke("M50 28V16H78V28", 5) + solid(box(18, 27, 92, 17, 7), IVORY, "low")
    return can + lid + line("M48 60L50 99M64 60V99M80 60L78 99")


def speaker():
    return solid(polygon([(10, 44), (32, 44), (66, 14), (66, 114), (32, 84), (10, 84)], 7), IVORY, "low")


def note():
    heads = solid(ellipse(35, 97, 19, 15), IVORY) + solid(ellipse(89, 87, 19, 15), IVORY)
    return stroke("M47 94V31L101 19V84M47 42L101 30", 9) + heads


def vibration():
    phone = solid(box(39, 14, 50, 100, 11), IVORY, "side") + solid(box(48, 26, 32, 66, 3), TEAL, "side", 4)
    return phone + flat(circle(64, 103, 3.5), INK) + both_sides(stroke("M22 38L13 51L22 64L13 77L22 90", 6))


def signal():
    return stroke("M16 48Q64 4 112 48M36 72Q64 46 92 72", 13) + solid(circle(64, 99, 13), IVORY)


def slash():
    return stroke("M26 20L104 106", 10, RED)


def spinner():
    return "".join(
        solid(circle(*polar(64, 64, 44, 45 * (index + 1)), 5 + 1.3 * index), GOLD, width=4) for index in range(8)
    )


def eye():
    white = solid("M8 64Q30 26 64 26T120 64Q98 102 64 102T8 64Z", IVORY)
    return white + solid(circle(64, 64, 23), TEAL) + flat(circle(64, 64, 11), INK) + flat(circle(57, 56, 5), WHITE)


def door():
    leaf = solid(box(14, 14, 62, 100, 8), WOOD, "side") + solid(box(25, 25, 40, 78, 3), DEEP.shade, width=4)
    return leaf + stroke("M52 64H112M92 42L114 64L92 86", 12)


def pictures():
    up_and_down = stroke("M38 106V24M18 44L38 22L58 44M90 22V104M70 84L90 106L110 84", 12)
    return {
        "back": back(),
        "close": stroke("M30 30L98 98M98 30L30 98", 19),
        "plus": stroke("M64 24V104M24 64H104", 21),
        "minus": stroke("M24 64H104", 21),
        "check": stroke("M22 68L50 96L106 34", 19),
        "check_green": stroke("M22 68L50 96L106 34", 19, GREEN),
        "menu": stroke("M24 30H104M24 64H104M24 98H104", 14),
        "more": "".join(solid(circle(64, y, 13), IVORY) for y in (26, 64, 102)),
        "arrow_left": chevron(),
        "arrow_right": mirror(chevron()),
        "arrow_up": stroke("M24 82L64 42L104 82", 18),
        "arrow_down": stroke("M24 46L64 86L104 46", 18),
        "play": step(),
        "pause": solid(box(26, 20, 28, 88, 9), IVORY, "low") + solid(box(74, 20, 28, 88, 9), IVORY, "low"),
        "stop": solid(box(22, 22, 84, 84, 14), IVORY, "low"),
        "forward": step(-2),
        "backward": mirror(step(-2)),
        "last": last(),
        "first": mirror(last()),
        "settings": gear(),
        "undo": joined("M46 46H76A30 30 0 0 1 76 106H42", polygon([(14, 46), (48, 18), (48, 74)])),
        "restart": restart(),
        "flip": up_and_down,
        "search": magnifier() + shine("M37 50Q39 39 50 36", 5, 1),
        "chat": bubble() + "".join(flat(circle(x, 55, 7), INK) for x in (40, 64, 88)),
        "send": solid(polygon([(14, 14), (122, 64), (14, 114), (30, 64)], 7), IVORY, "low") + line("M31 64H70"),
        "share": share(),
        "copy": (
            solid(box(18, 12, 66, 80, 11), IVORY.shade)
            + solid(box(44, 36, 66, 80, 11), IVORY)
            + line("M60 60H94M60 76H94M60 92H80")
        ),
        "edit": pencil(),
        "trash": trash(),
        "sound_on": speaker() + stroke("M84 48Q94 64 84 80M101 30Q126 64 101 98", 7),
        "sound_off": speaker() + stroke("M86 49L114 79M114 49L86 79", 9, RED),
        "music": note(),
        "vibration": vibration(),
        "connection": signal(),
        "no_connection": signal() + slash(),
        "spinner": spinner(),
        "eye": eye(),
        "quit": door(),
    }
