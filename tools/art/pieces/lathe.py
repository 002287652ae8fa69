"""Shapes turned about the canvas's middle, given by their right-hand profile, and the colours of one side's pieces."""

import re
from typing import NamedTuple

from style import *

AXIS = CANVAS / 2
CONTOUR = 4
KINDS = ("pawn", "knight", "bishop", "rook", "queen", "king")


class Finish(NamedTuple):
    """How one side's pieces are painted."""

    body: Tone
    trim: Tone
    ink: str = INK
    engraving: str = INK


def _curves(profile):
    """The points of a path of absolute M, L and C commands, as one chain of cubic curves."""
    points = []
    for command, numbers in re.findall(r"([MLC])([^MLC]+)", profile):
        values = [float(value) for value in numbers.split()]
        given = list(zip(values[::2], values[1::2]))
        points += [points[-1], given[0], given[0]] if command == "L" else given
    return points


def strip(profile, left, right):
    """The outline between two meridians of a turned shape: -1 is its left edge and 1 its right."""

    def meridian(points, share):
        start, *rest = (f"{AXIS + x * share} {y}" for x, y in points)
        return f"{start}C{' '.join(rest)}"

    points = _curves(profile)
    return f"M{meridian(points, right)}L{meridian(points[::-1], left)}Z"


def shaded(outline, material, finish, shadow="", light=""):
    """A part of a piece, with its shadow and highlight given as outlines."""
    tones = "".join(flat(part, colour) for part, colour in ((shadow, material.shade), (light, material.light)) if part)
    return flat(outline, material.base) + tones + line(outline, finish.ink, CONTOUR)


def turned(profile, material, finish):
    """`profile` runs from top to bottom, x being the distance from the axis."""
    return shaded(strip(profile, -1, 1), material, finish, strip(profile, 0.42, 1), strip(profile, -0.68, -0.42))


def ring(top, height, radius, material, finish):
    inner, outer = radius - height / 2, radius + height / 6
    return turned(f"M{inner} {top}C{outer} {top} {outer} {top + height} {inner} {top + height}", material, finish)


def ball(x, y, radius, material, finish):
    glint = turn(flat(ellipse(x, y - radius * 0.5, radius * 0.32, radius * 0.2), material.light), -38, x, y)
    return solid(circle(x, y, radius), material, width=CONTOUR if radius > 6 else 3.2, ink=finish.ink) + glint


def ground(radius):
    """The shadow that a piece stands in."""
    return flat(ellipse(AXIS + 2, 117, radius + 6, 6), "#000000", 0.2)
