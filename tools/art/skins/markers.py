"""What a square shows besides its piece, and the arrows of a review. The same on every skin."""

from skins.particles import ember
from style import *

ARROW_SIZE = (256, 80)
ARROW_TAIL = 32
ARROW_HEAD = 80


def lit(material, opacity):
    return flat(box(0, 0, 128, 128), material.base, opacity)


def framed(material, opacity=0.62):
    border = box(6, 6, 116, 116, 12)
    return lit(material, opacity) + line(border, material.shade, 10) + line(border, material.light, 4)


def dot(material):
    return flat(circle(64, 64, 24), INK, 0.35) + solid(circle(64, 64, 20), material, width=3.5, ink=material.light)


def brackets(material):
    """Corners that leave the piece between them in view."""
    corner = "M10 36V20Q10 10 20 10H36"
    return "".join(
        turn(line(corner, INK, 15, 0.6) + line(corner, mix(material.base, material.light, 0.3), 9), angle)
        for angle in range(0, 360, 90)
    )


def markers():
    return {
        "start": framed(GREEN),
        "path": dot(GREEN),
        "path_capture": brackets(GREEN),
        "wrong": lit(RED, 0.6) + line("M40 40L88 88M88 40L40 88", WHITE, 12, 0.85),
        "opponent_move_start": lit(tone("#ffdd55"), 0.55),
        "opponent_move_end": lit(tone("#ffdd55"), 0.75) + line(box(3, 3, 122, 122, 2), GOLD.shade, 5, 0.7),
        "check": lit(RED, 0.55) + glow(64, 64, 64, "#ff1f1f"),
        "available_piece": line(box(7, 7, 114, 114, 16), WHITE, 11, 0.7) + line(box(7, 7, 114, 114, 16), GREEN.base, 6),
        "hint_start": framed(BLUE),
        "hint_path": brackets(BLUE) + dot(BLUE),
        "hint_path_capture": brackets(BLUE),
        "wrong_move_start": framed(RED, 0.5),
        "wrong_move_path": brackets(RED) + dot(RED),
        "wrong_move_path_capture": brackets(RED),
        "fire_yellow": lit(GOLD, 0.3) + place(ember(GOLD), 64, 64, 0.62),
        "fire_red": lit(RED, 0.3) + place(ember(RED), 64, 64, 0.62),
        "drag_target": flat(circle(64, 64, 60), INK, 0.25) + line(circle(64, 64, 60), WHITE, 4, 0.8),
        "drag_shadow": glow(64, 64, 64, "#000000", 0.55),
    }


def arrows():
    """They point right, and are stretched between their tail and their head."""
    outline = polygon([(4, 27), (194, 27), (190, 1), (255, 40), (190, 79), (194, 53), (4, 53)], 8)
    materials = {"red": RED, "green": GREEN, "orange": ORANGE, "yellow": GOLD}
    return {
        name: solid(outline, material.base, width=4) + line("M16 35H200", material.light, 4)
        for name, material in materials.items()
    }
