"""The bits that fly off a captured piece, each drawn in a given material."""

from style import *

CONTOUR = 8


def _shape(outline):
    return lambda material: solid(outline, material, "side", CONTOUR)


chip = _shape(polygon([(44, 10), (92, 26), (84, 118), (34, 92)], 8))
shard = _shape(polygon([(70, 8), (98, 62), (54, 120), (32, 54)]))
twinkle = _shape(star(64, 64, 60, 22, 4, 6))
heart = _shape("M64 114C-14 62 24 -6 64 38C104 -6 142 62 64 114Z")
block = _shape(box(24, 24, 80, 80))
FLAME = "M60 8C66 36 104 48 104 82C104 106 84 120 64 120S24 106 24 82C24 68 32 56 40 48Q42 60 49 62C44 42 50 22 60 8Z"


def ember(material):
    return solid(FLAME, material, "side", CONTOUR) + place(flat(FLAME, GOLD.light), 64, 88, 0.46)


def leaf(material):
    return (
        solid("M64 8C112 44 104 96 64 112C24 96 16 44 64 8Z", material, "side", CONTOUR)
        + line("M64 50V122", INK, CONTOUR)
    )


def bubble(material):
    return solid(circle(64, 64, 50), material, width=CONTOUR) + shine("M34 58Q38 38 58 34", 11, 1)


def snowflake(material):
    arm = "M64 64V14M48 24L64 38L80 24"
    return "".join(
        turn(line(arm, paint, width), angle)
        for paint, width in ((INK, 19), (material.base, 9))
        for angle in range(0, 360, 60)
    )
