"""The finer pen that faces need, and outlines for symmetric and fluffy things."""

import math
import re

from style import CANVAS, INK, circle, flat, line, solid, tube

MIDDLE = CANVAS / 2
CONTOUR = 2.8
DETAIL = 1.9


def shape(outline, material, shading="round"):
    return solid(outline, material, shading, CONTOUR)


def detail(outline, material, shading="round"):
    return solid(outline, material, shading, DETAIL)


def stroke(path, colour=INK, width=DETAIL):
    return line(path, colour, width)


def cord(path, material, thickness):
    return tube(path, material, thickness, DETAIL + 0.3)


def dots(colour, radius, *centres):
    return "".join(flat(circle(x, y, radius), colour) for x, y in centres)


def beads(material, radius, *centres):
    return "".join(detail(circle(x, y, radius), material) for x, y in centres)


def symmetric(left_half):
    """Closes a path of absolute M, L, Q and C commands, from the middle line back to it, with its mirror image."""
    reflection, current = [], None
    for command, text in re.findall(r"([MLQC])([^MLQC]+)", left_half):
        numbers = [float(number) for number in text.split()]
        points = [f"{CANVAS - x:g} {y:g}" for x, y in zip(numbers[::2], numbers[1::2])]
        if current:
            reflection.append(command + " ".join([*reversed(points[:-1]), current]))
        current = points[-1]
    return left_half + "".join(reversed(reflection)) + "Z"


def _around(x, y, rx, ry, count):
    angles = (math.tau * index / count for index in range(count + 1))
    return [(x + rx * math.sin(angle), y - ry * math.cos(angle)) for angle in angles]


def cloud(x, y, rx, ry, puffs):
    """An ellipse with a scalloped edge: curls, wool, petals."""
    points = _around(x, y, rx, ry, puffs)
    arcs = ((math.dist(start, end) * 0.58, end) for start, end in zip(points, points[1:]))
    return "M{} {}".format(*points[0]) + "".join(f"A{r} {r} 0 0 1 {px} {py}" for r, (px, py) in arcs) + "Z"


def shaggy(x, y, rx, ry, tufts, length=7):
    """An ellipse with pointed tufts: manes, fur, wild hair."""
    roots = _around(x, y, rx, ry, tufts * 2)
    bends = _around(x, y, rx + length * 0.7, ry + length * 0.7, tufts * 8)
    tips = _around(x, y, rx + length, ry + length, tufts * 2)
    path = "M{} {}".format(*roots[0])
    for tuft in range(tufts):
        points = (*bends[8 * tuft + 1], *tips[2 * tuft + 1], *bends[8 * tuft + 7], *roots[2 * tuft + 2])
        path += "Q{} {} {} {}Q{} {} {} {}".format(*points)
    return path + "Z"


def leaf(x, y, tip_x, tip_y, fullness=0.35):
    """A pointed oval from (x, y) to its tip: leaves, feathers, ears."""
    mid_x, mid_y = (x + tip_x) / 2, (y + tip_y) / 2
    out_x, out_y = (tip_y - y) * fullness, (x - tip_x) * fullness
    return f"M{x} {y}Q{mid_x + out_x} {mid_y + out_y} {tip_x} {tip_y}Q{mid_x - out_x} {mid_y - out_y} {x} {y}Z"
